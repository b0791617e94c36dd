#pragma once

#include "engine/scene/Templates.h"
#include "game/developer/DebugConsole.h"

class Button;
class ScrollView;
class Text;

// What DebugConsole shows above the game: one button, or the log, the chosen line's calls and a node's children.
class ConsoleWindow : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void SetOpen(bool open);
    void Select(std::optional<size_t> line);
    void ShowLog();
    void ShowRoots();
    void ShowHierarchy();
    Color ColorOf(size_t line) const;

    Ref<Node> window, rootButtons;
    Ref<Button> btnShow, btnHide, btnClear;
    Ref<Text> tvFigures, tvDetail;
    Ref<ScrollView> logView, detailView, hierarchyView;
    TemplatePath logRow, rootButton, hierarchyRow;
    float rowHeight = 0, childIndent = 0;
    Color grey_color, blue_color, warningColor, errorColor, activeColor;

    // An index into the console's lines.
    std::optional<size_t> curInfo;
    std::string curDrawHierarchy;
};
