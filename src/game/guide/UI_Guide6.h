#pragma once

#include "game/guide/GuidePanel.h"

// The daily-mission guide, once the sixth industry is open: into the daily missions, one mission, the activity bar
// with its chests, and the way out.
class UI_Guide6 : public GuidePanel {
public:
    Ref<Node> dailyMission_btn, missionItem, liveness, dailyMissionClose_btn;
    bool canSkip1 = false, canSkip2 = false;

    void OnDailyMissionButtonDown();
    void OnDailyMissionCloseButtonDown();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowButton();
    void ShowMission();
    void ShowLiveness(bool pressed);
    void ShowClose(bool pressed);

    // Whether the mission was read to its end by a press.
    bool missionPressed = false;
    int buttonWaits = 0;
};
