#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/UIBase.h"

class UI_Military_PanelLock;
class UI_Military_PanelUnlock;
class UI_SoldierEvolve;

// The Army tab: a banner for each epoch, and the chosen type's soldiers under the banner of theirs. The main screen's
// bottom bar lies on it while it is in front.
class UI_Military : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void OnSelectTypeButtonDown(int type);
    void Refresh();
    void RefreshRedPoints();

    int CurSelectSoldierType = 1;
    // Its first two children are the hidden patterns of a banner and of the type's panel.
    Ref<Node> content;
    std::vector<Ref<Button>> selectType_btn;
    Ref<UI_SoldierEvolve> soldierEvolvePage;

private:
    void OnCreate() override;

    Ref<UI_Military_PanelLock> panelLock;
    Ref<UI_Military_PanelUnlock> panelUnlock;
    std::vector<Ref<Node>> tempList;
};

// An epoch's banner, shaded unless the chosen type is in that epoch.
class UI_Military_PanelLock : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh(int epoch, bool isCurrent);

private:
    std::vector<Sprite> bg_sprites;
    Ref<Image> bg_img, frame_img;
    Ref<Text> epochName_txt;
};

// Shows a type's soldiers beside those that they become, and evolves it when confirmed.
class UI_SoldierEvolve : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh(int type);

    int CurSelectSoldierType = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Fill(Node& row, int epoch);

    Ref<Node> soldierItem, curEpoch_content, nextEpoch_content;
    Ref<Button> confirm_btn, btnClose;
};
