#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "game/progression/MainMissionConfig.h"
#include "game/ui/UIBase.h"

// One mission of UI_MainMission: its progress, and a finish mark or the way to where it is done.
class UI_MMItem1 : public Component {
public:
    void Fields(FieldList& fields) override;
    virtual void RefreshMainMissionItem(MainMissionType type);

    MainMissionType CurType = MainMissionType::Null;
    Ref<Button> goto_btn;

private:
    void OnCreate() override;

    Ref<Image> icon_img;
    Ref<Node> finish_img;
    Ref<Text> info_txt;
    Ref<Slider> progress_slider;
    // By type - 1.
    std::vector<Sprite> icons;
};

// The row of the miracles, which also shows each of them: as a silhouette until it is found.
class UI_MMItem2 : public UI_MMItem1 {
public:
    void Fields(FieldList& fields) override;
    void RefreshMainMissionItem(MainMissionType type) override;

private:
    static void SetMiracleItem(Node& item, int miracleId);

    TemplatePath miracleItem;
    Ref<Node> miracle_content;
};
