/*
 * Draws the developer's console from the data that DebugConsole holds. While the window is open,
 * Update rebuilds the figures, the log and the node list in each frame, so nothing has to notify
 * it of changes. Rows are pooled: ShowRows grows a list as needed, and the callers then fill and
 * colour the active rows. The chosen line is kept as an index, which ties it to the console's
 * current log.
 */
#include "game/developer/panels/ConsoleWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"

REGISTER_COMPONENT(ConsoleWindow);

namespace {

// Makes rows as they are needed, and hides those that are left over.
void ShowRows(Node& list, const TemplatePath& row, int count)
{
    // Rows are not destroyed when the count falls, so they can be used again later.
    while (list.ChildCount() < count)
        row.Instantiate(&list);
    for (int i = 0; i < list.ChildCount(); ++i)
        list.Child(i).SetActive(i < count);
}

void Write(Node& row, std::string_view words, Color color)
{
    Text& text = *row.GetInChildren<Text>();
    text.SetText(words);
    text.SetColor(color);
}

} // namespace

void ConsoleWindow::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(window, rootButtons, btnShow, btnHide, btnClear, tvFigures, tvDetail, logView, detailView, hierarchyView);
    REQUIRED_FIELDS(logRow, rootButton, hierarchyRow, rowHeight, childIndent);
    REQUIRED_FIELDS(grey_color, blue_color, warningColor, errorColor, activeColor);
}

void ConsoleWindow::OnCreate()
{
    btnShow->onClick.Set(this, [this] { SetOpen(true); });
    btnHide->onClick.Set(this, [this] { SetOpen(false); });
    btnClear->onClick.Set(this, [this] {
        DebugConsole::Instance().logInfos.clear();
        // The choice is an index into the log just cleared, so it has to go with it.
        Select(std::nullopt);
    });
}

void ConsoleWindow::Update()
{
    // A closed window costs no layout or lookup; the log is still collected by DebugConsole.
    if (!window->IsActive())
        return;
    const DebugConsole& console = DebugConsole::Instance();
    tvFigures->SetText(Word("Console.Figures", console.FPS(), fmt::format("{:.1f}", console.TexMemory()),
                            fmt::format("{:.1f}", console.MaxTexMemory())));
    ShowLog();
    ShowRoots();
    ShowHierarchy();
}

void ConsoleWindow::SetOpen(bool open)
{
    window->SetActive(open);
    btnShow->SetActive(!open);
}

void ConsoleWindow::Select(std::optional<size_t> line)
{
    curInfo = line;
    const DebugConsole::LogInfo* info = line ? &DebugConsole::Instance().logInfos.at(*line) : nullptr;
    tvDetail->SetText(info ? info->conditionStr() + "\n\n" + info->stackTrace : "");
    // The new text is shown from its top, wherever the previous one had been scrolled to.
    detailView->SetNormalizedPosition({0, 1});
}

// The log grows without bound, so only the lines in view have rows.
void ConsoleWindow::ShowLog()
{
    const auto& lines = DebugConsole::Instance().logInfos;
    Node& list = logView->Content();
    // The content is as tall as the whole log, so it can be scrolled through although few lines
    // have rows.
    list.SetSize({list.Size().x, rowHeight * float(lines.size())});

    // With rows 20 high and an offset of 130, the first line is 6. The clamp covers dragging past
    // either end and a log that has just been cleared.
    const int first = std::clamp(int(list.AnchoredPosition().y / rowHeight), 0, int(lines.size()));
    // Two extra rows cover the lines cut off at the top and bottom: a view of 119 gives 5 + 2 = 7.
    // Near the end, the lines that remain set the limit.
    const int count = std::min(int(logView->Viewport().Size().y / rowHeight) + 2, int(lines.size()) - first);
    ShowRows(list, logRow, count);
    for (int i = 0; i < count; ++i) {
        const size_t line = first + i;
        Node& row = list.Child(i);
        row.SetAnchoredPosition({0, -rowHeight * float(line)});
        // A row has room for one line of text; Select shows the whole message.
        Write(row, Split(lines[line].conditionStr(), '\n').front(), ColorOf(line));
        // The same row stands for different lines as the list scrolls, so its handler is set along
        // with its text.
        row.Get<Button>()->onClick.Set(this, [this, line] { Select(line); });
    }
}

void ConsoleWindow::ShowRoots()
{
    const auto& roots = DebugConsole::Instance().drawHierachies;
    // Existing buttons stand for the first roots, so just the newer ones are added. This needs
    // roots to be appended at the end and rootButtons to have no other children.
    for (size_t i = rootButtons->ChildCount(); i < roots.size(); ++i) {
        Button& button = rootButton.Instantiate<Button>(rootButtons.Get());
        button.GetNode().GetInChildren<Text>()->SetText(roots[i]);
        // The name is copied, since the vector may move its strings when it grows.
        button.onClick.Set(this, [this, name = roots[i]] { curDrawHierarchy = name; });
    }
}

void ConsoleWindow::ShowHierarchy()
{
    // Looking the node up by name in each frame avoids holding on to one that has since gone.
    const Ref<Node> root = curDrawHierarchy.empty() ? nullptr : Node::FindActive(curDrawHierarchy);
    hierarchyView->SetActive(bool(root));
    if (!root)
        return;
    const std::vector<Ref<Node>> children = root->Children();
    Node& list = hierarchyView->Content();
    // The additional row is for the root itself. It is always row 0, so the indent below never
    // reaches it.
    ShowRows(list, hierarchyRow, int(children.size()) + 1);
    Write(list.Child(0), root->name, activeColor);
    for (int i = 0; i < std::ssize(children); ++i) {
        Node& row = list.Child(i + 1);
        Write(row, children[i]->name, children[i]->IsActive() ? activeColor : grey_color);
        row.Child(0).SetAnchoredPosition({childIndent, 0});
    }
}

Color ConsoleWindow::ColorOf(size_t line) const
{
    // An empty choice equals no line. The chosen line's colour takes precedence over its level's.
    if (line == curInfo)
        return blue_color;
    const LogLevel level = DebugConsole::Instance().logInfos[line].level;
    return level == LogLevel::Error ? errorColor : level == LogLevel::Warning ? warningColor : grey_color;
}
