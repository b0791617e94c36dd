#pragma once

#include "game/guide/GuidePanel.h"

class UI_Arena;

// The arena's guide, the last of the tutorial: from the World button to the arena, through the choice of a name for a
// player without an arena account, to the ranking, the store and its first item, and out of the arena.
class UI_Guide10 : public GuidePanel {
public:
    void Fields(FieldList& fields) override;

    // The copies of the controls that the steps point at.
    Ref<Node> world_btn, arena_btn, confirm_btn, challenge_btn, shop_btn, awardItem_go, shopBack_btn, quit_btn;
    // Laid over the first row of the ranking: a press on it leads on from the ranking.
    Ref<Button> screen_btn;
    bool canSkip = false;

    // How long the ranking may take to come, in real seconds: a login and a ranking, each with its own time-out.
    static constexpr double rankingSeconds = 40;

private:
    enum class Stage { Other, Naming, AwaitingRanking };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ShowWorld();
    void OnWorldButtonDown();
    void ShowArenaEntry();
    void OnArenaButtonDown();
    void ShowNickname();
    void OnConfirmButtonDown();
    void StartChallenge();
    Routine ShowChallangeGuide();
    void OnScreenButtonDown();
    void OnShopButtonDown();
    void ShowStoreItem();
    void ShowShopBack();
    void OnShopBackButtonDown();
    void ShowQuit();
    void OnQuitButtonDown();

    // The next step after `seconds` of game time, while this panel lives.
    // Puts away the copy of the step that ends.

    Stage stage = Stage::Other;
    // A name is on its way to the server.
    bool sending = false;
    RoutineHandle waiting;
};
