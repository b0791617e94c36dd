/*
 * Runs one activity's entry: it shows whether the activity is locked, closed or open, and opens
 * the boss panel on a tap. LoadTimestamp first turns the remaining seconds into fixed moments;
 * SecondAction then compares these with the clock, writes the remaining times back into the shared
 * Activity and switches its opening flag. SetUp must come before the rest, as it stores the panel
 * through which Find looks up the activity.
 */
#include "game/online/panels/Item_World.h"

#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ActivityData.h"
#include "game/data/Config.h"
#include "game/economy/GameManager.h"
#include "game/online/panels/UI_ActivityTips.h"
#include "game/online/panels/UI_Boss.h"
#include "game/online/panels/UI_World.h"
#include "game/ui/LocalizationtText.h"

REGISTER_COMPONENT(Item_World);

int64_t ActivityNow()
{
    return Utils::ConvertDateTimeToLong(Clock::DeviceNow());
}

void LoadTimestamp(Activity& activity)
{
    const int64_t now = ActivityNow();
    // With now at 1000, 60 seconds left become 1060. A 0 stays 0, which lies so far in the past
    // that SecondAction skips that period instead of treating it as ending now.
    const auto endPoint = [now](int64_t left) { return left == 0 ? 0 : now + left; };
    activity.expireTimeTimestamp = endPoint(activity.expireTime);
    activity.rewardExpireTimeTimestamp = endPoint(activity.rewardExpireTime);
    activity.openExpireTimeTimestamp = endPoint(activity.openExpireTime);
}

void Item_World::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(id, tvBottom, bottom, RedPoint, Mask, btnTips);
}

Activity* Item_World::Find() const
{
    return _uiWorld ? _uiWorld->getActivityById(id) : nullptr;
}

void Item_World::SetUp(UI_World& uiWorld)
{
    // Find reads this field, so it has to be set before the lookup in the next line.
    _uiWorld = &uiWorld;
    const Activity* activity = Find();
    unlocked = IsUnlockedAt(Config::Get().unlockBossCondition);
    BindWord(*tvBottom, unlocked ? "每周六早上5点开放" : "通关第六关开放");
    GetNode().Get<Button>()->onClick.Set(this, &Item_World::OnTap);
    // An activity that the panel doesn't know counts as closed, so the entry stays covered.
    const bool covered = !(activity && activity->opening && unlocked);
    bottom->SetActive(covered);
    Mask->SetActive(covered);
    btnTips->onClick.Set(this, &Item_World::showTips);
}

void Item_World::OnTap()
{
    // The activity is looked up at the tap, so the answer follows the flag as SecondAction last
    // left it. The lock is tested first and so wins over a closed activity.
    const Activity* activity = Find();
    if (!unlocked)
        ShowActivityPopup("活动未解锁");
    else if (activity && activity->opening)
        UI_Boss::Open(id, false);
    else
        ShowActivityPopup("活动未开放");
}

void Item_World::showTips()
{
    UI_ActivityTips::Show(Word("神兽挑战玩法介绍"));
}

void Item_World::SecondAction()
{
    Activity* activity = Find();
    if (!activity)
        return;
    // The condition is read again at each call, so progress made while the entry is shown lifts
    // the cover without another SetUp.
    unlocked = IsUnlockedAt(Config::Get().unlockBossCondition);
    const int64_t now = ActivityNow();

    // The time left is worked out from the fixed moment, not lowered by one per call, so a late
    // call causes no drift. Once the moment has passed, the last value stays.
    if (const int64_t d = activity->openExpireTimeTimestamp - now; d >= 0) {
        activity->openExpireTime = d;
        if (d == 0)
            activity->opening = true;
    }
    bool inTime = false, running = false;
    if (const int64_t e = activity->expireTimeTimestamp - now; e >= 0) {
        activity->expireTime = e;
        inTime = true;
        // At exactly 0 the challenge is no longer running, but the entry still counts as in time.
        running = e > 0;
    }
    if (const int64_t f = activity->rewardExpireTimeTimestamp - now; f >= 0) {
        activity->rewardExpireTime = f;
        if (f == 0)
            activity->opening = false;
        // The closing countdown waits for the challenge to end: if that has 100 seconds left and
        // the rewards 160, the text first appears at the end of the 100 and starts from 60.
        if (unlocked && !running) {
            BindWord(*tvBottom, "");
            tvBottom->SetText(Word("x后活动页面关闭", Utils::DurationString(double(f))));
        }
        inTime = true;
    }

    // Only an open activity waits for the player: the server counts the challenge down before the opening too, and
    // a covered entry that says when it opens has nothing to collect.
    const bool waiting = inTime && activity->opening && unlocked && !ActivityData::Get().hasCollectReward(id);
    RedPoint->SetActive(waiting);
    // The manager gets the same value as the red dot, so the two can't disagree.
    GameManager::Instance().bossActivityOpen = waiting;

    // The strip shows with the cover only, whatever it says.
    const bool covered = !activity->opening || !unlocked;
    Mask->SetActive(covered);
    bottom->SetActive(covered);
}
