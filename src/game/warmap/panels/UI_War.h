#pragma once

#include "engine/motion/Tween.h"
#include "game/ui/UIBase.h"

// The War tab: the campaign's map in a scroll view, a folding frame with the level and its four progress lines, and
// the farm button. The map's popups are its children; the main screen's bottom bar lies on it while it is in front.
class UI_War : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void RefreshUI() override;
    // Builds the map when that is due, scrolls to the avatar and unfolds the frame.
    void OnView() override;

    // Sizes the map's content and scrolls to the avatar.
    void SetScrollRect();
    // Scrolls as little as it takes for the avatar, its level and the areas beside it to show between the level's
    // frame and the bottom bar; only the avatar and its level when that is too little room.
    void KeepInView(bool glide);
    void InitInfoFrame();
    // Occupation shows no figure; the hook is kept for what counts it.
    void UpdateOccupyInfo() {}
    void UpdateLevelText();
    void UpdateEnemyInfoText();
    void UpdateVillageInfoText();
    void UpdateResInfoText();
    void UpdateMiracleInfoText();
    void OnLevelInfoFrameButtonDown();
    void OnFarmButtonDown();
    // Stops or starts the map's scrolling.
    void SetScrolling(bool scrolls);
    // What lies over the map, in the space of `space`: the level's frame, its tab and the farm button with its word.
    std::vector<Rect> OverMap(const Node& space) const;
    // What of that the pictures of uncovered markers keep clear of where the view comes to rest: the tab, where it
    // hangs below the frame. The frame's own edge may cut a marker of the rows that it covers, as it does where a
    // player scrolls.
    std::vector<Rect> OverMarkers(const Node& space) const;

    Ref<ScrollView> scrollrect;
    Ref<Node> map_content, infoFrame_down;
    Ref<Button> infoFrame_btn, farm_btn;
    Ref<Text> level_txt, remainEnemy_txt, remainVillage_txt, remainRes_txt, remainMiracle_txt;
    Ref<Image> bg_img;
    Ref<Node> mask_img;
    bool isOpen = true, inFold = false;

private:
    void OnCreate() override;
    void Update() override;
    // Follows the avatar in each frame in which it has moved, as on a walk, so that it never leaves the view.
    void LateUpdate() override;
    // Keeps the avatar in view, and with it the areas that it can walk to next, or while it moves, as much room as
    // those take on every side.
    void ShowAvatar(bool glide, bool moving);
    // The view at `target` moved up or down as little as it takes for no uncovered marker's picture to lie under the
    // tab, while the first of the `focuses` that allows it stays between the frame and the bottom bar; `target` where
    // none does.
    Vec2 ClearOfMarkers(Vec2 target, std::initializer_list<Rect> focuses) const;
    void PointArrow();
    void ShowSheet(bool shown);
    // How far down the unfolded frame of the level covers the map.
    float FrameCover() const;

    Tween fold, glideView;
    // Where the avatar stood when the view was last placed for it, in the map's content.
    std::optional<Vec3> placedFor;
};
