/*
 * Opening lays a cover over the canvas, puts a copy of the list on it and makes one row for each
 * option. A press on the cover or a choice in a row closes it again, by destroying the overlay
 * that holds all of this. SetOptions and SetValue both go through SetValueWithoutNotify, which
 * keeps the value in range and updates the caption.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(Dropdown);

namespace {

Node& CreateCover(std::string name, Node& parent)
{
    Node& cover = Node::Create(std::move(name), &parent);
    cover.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1)});
    return cover;
}

void KeepOnScreen(Node& node)
{
    const Rect rect = Canvas::ScreenRect(node), screen = Canvas::Viewport();
    // A list that reaches 30 pixels below the bottom goes up by 30. One too tall for the screen
    // keeps its top edge in view, because the limit at the upper edge is applied last.
    const Vec2 shift = glm::min(glm::max(screen.min - rect.min, 0.0f), screen.max - rect.max);
    node.SetAnchoredPosition(node.AnchoredPosition() + shift / Canvas::PixelsPerUnit());
}

} // namespace

void Dropdown::Fields(FieldList& fields)
{
    Control::Fields(fields);
    FIELDS(options, value, list, item);
    OPTIONAL_FIELDS(caption);
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    // Open rows hold indices into the old options.
    Close();
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index)
{
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before)
        onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // With no options the upper limit is -1, and the outer max turns that into 0.
    value = std::max(0, std::min(index, int(options.size()) - 1));
    Refresh();
}

void Dropdown::Open()
{
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    if (IsOpen() || !IsRunning() || !canvas || options.empty())
        return;

    overlay = CreateCover(GetNode().name + " options", canvas->GetNode());
    PointerEvents& elsewhere = CreateCover("elsewhere", *overlay).Add<PointerEvents>();
    elsewhere.onDown.Add(this, [this](const PointerEvent&) { Close(); });

    // Cloned beside the original and then moved with its place in the world kept, so it opens
    // where the hidden list lies.
    Node& shown = list->Clone(list->Parent());
    shown.SetParent(overlay.Get(), Keep::World);
    HitArea::Ensure(shown);
    Node& pattern = *shown.FindBelow(item->name);
    for (int index = 0; index < int(options.size()); ++index)
        AddItem(pattern, index);
    pattern.Destroy();
    shown.SetActive(true);
    // The rows must be laid out before the list's rectangle can be held against the screen.
    Layout::RebuildNow();
    KeepOnScreen(shown);
}

void Dropdown::AddItem(const Node& pattern, int index)
{
    Node& row = pattern.Clone(pattern.Parent());
    row.SetActive(true);
    row.GetInChildren<Text>()->SetText(options[index]);

    const auto choose = [this, index](auto...) {
        Close();
        SetValue(index);
    };
    if (Toggle* toggle = row.Peek<Toggle>()) {
        toggle->SetOnWithoutNotify(index == value);
        toggle->onValueChanged.Add(this, choose);
    } else {
        row.GetOrAdd<Button>().onClick.Add(this, choose);
    }
}

void Dropdown::Close()
{
    if (overlay)
        overlay->Destroy();
}

void Dropdown::Refresh()
{
    // Without options even 0 is out of range, and the caption is emptied.
    if (caption)
        caption->SetText(size_t(value) < options.size() ? options[value] : "");
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Close();
}
