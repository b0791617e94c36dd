#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/UIBase.h"

// The third page of the research panel: the milestones still ahead, of all industries together or of one.
class UI_History : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void RefreshUI() override;

    // The buttons of industries 1, 2 ...
    std::vector<Ref<Button>> TabGroup;
    Ref<Button> btnAll;
    Ref<Node> Content;

private:
    // How a button is drawn while it is selected, or while it is not.
    struct TabLook {
        void Fields(FieldList& fields) { FIELDS(sprite, textColor, outline, outlineColor); }

        Sprite sprite;
        Color textColor, outlineColor;
        float outline = 0;
    };

    void OnCreate() override;
    // Id 0 stands for all industries.
    Button& TabOf(int id) const { return id == 0 ? *btnAll : *TabGroup.at(id - 1); }
    void Select(int id);
    void DrawTab(int id);
    void ListMilestones();

    TabLook selectedLook, unselectedLook;
    int selected = 0;
};
