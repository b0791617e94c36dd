#pragma once

#include "game/guide/GuidePanel.h"

// The double-income guide: opens the panel where adverts double the income for a while.
class UI_Guide8 : public GuidePanel {
public:
    Ref<Node> double_btn;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowDoubleButton();
    void OnDoublePress();
};
