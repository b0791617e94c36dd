/*
 * Puts a copy of the main screen's upgrade-mode button under a pointer and a hint; a press on it
 * closes this guide, changes the mode on the real screen and starts the next guide.
 */
#include "game/guide/UI_Guide5.h"

#include "engine/ui/Button.h"
#include "game/core/Counter.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Guide5);

void UI_Guide5::OnCreate()
{
    GuidePanel::OnCreate();
    Counter::ShowGuide(8, "倍率引导");
}

void UI_Guide5::OnStart()
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main)
        return Abandon("the main screen is missing");
    upgradeMode_btn = Copy(main->btnUpgradeMode->GetNode());
    OnPress(
        *upgradeMode_btn, [this] { OnUpgradeModePress(); }, false);
    PointAt(*upgradeMode_btn);
    // Low enough to leave the finger below the ring in view.
    Say("Guide5-1", {-200, -350}, HintStyle::FlyIn);
}

void UI_Guide5::OnUpgradeModePress()
{
    // Nothing after the closing touches a member of this panel.
    CloseGuide();
    UIMgr::Find<UI_Main>()->OnUpgradeModeChanged();
    GuideManager::Instance().NextGuide();
}
