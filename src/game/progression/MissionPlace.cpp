/*
 * Decides whether a mission's go-to button may be used, from the number of unlocked industries,
 * and leads there by pressing the main screen's own buttons.
 */
#include "game/progression/MissionPlace.h"

#include "game/data/Config.h"
#include "game/data/GuideData.h"
#include "game/economy/panels/UI_Intensify.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"

bool CanGoTo(MissionPlace place)
{
    const int industries = GuideData::Get().unlockCount;
    switch (place) {
    case MissionPlace::Develop: return true;
    case MissionPlace::Research:
    case MissionPlace::Revolution: return industries >= Config::Get().unlockResearchCondition;
    case MissionPlace::War: return industries >= Config::Get().unlockWarCondition;
    // None and Military end here, so their go-to buttons stay locked.
    default: return false;
    }
}

void GoTo(MissionPlace place)
{
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    // Without an open main screen there are no buttons to press, and the request is dropped.
    if (!main)
        return;
    switch (place) {
    case MissionPlace::None: break;
    case MissionPlace::Develop: main->OnDevelopButtonDown(); break;
    case MissionPlace::Research: main->OnResearchButtonDown(); break;
    case MissionPlace::Revolution:
        main->OnResearchButtonDown();
        // The research button has to be pressed first: the panel is looked up after it and used
        // without a test for null.
        UIMgr::Find<UI_Intensify>()->OnRevolutionButtonDown();
        break;
    case MissionPlace::War: main->OnWarButtonDown(); break;
    case MissionPlace::Military: main->OnMilitaryButtonDown(); break;
    }
}
