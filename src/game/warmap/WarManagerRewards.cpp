/*
 * Holds the map still while a reward is given, then frees it and checks whether the level is done;
 * each LockForReward needs an UnlockAfterReward, or areas stay unselectable.
 */
#include "game/core/SoundMgr.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_War.h"

void WarManager::LockForReward()
{
    if (const Ref<UI_War> panel = Panel())
        panel->SetScrolling(false);
    CanSelect = false;
    SoundMgr::Instance().PlaySound("Coin");
}

void WarManager::UnlockAfterReward(bool objectTaken)
{
    if (const Ref<UI_War> panel = Panel())
        panel->SetScrolling(true);
    CanSelect = true;
    if (const Ref<UI_Main> main = UIMgr::Find<UI_Main>())
        main->Mask_img->SetActive(false);
    if (!objectTaken)
        return;
    // The arrow waits until no enemy is left, and is not asked for again while shown.
    if (!showArrow && !HaveEnemy())
        ShowResArrow();
    IsPassLevel();
}
