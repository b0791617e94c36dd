#pragma once

#include "game/guide/GuidePanel.h"

// The upgrade-mode guide: one press on the switch that sets how many levels a press buys.
class UI_Guide5 : public GuidePanel {
public:
    Ref<Node> upgradeMode_btn;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpgradeModePress();
};
