/*
 * Shows the World tab and keeps its activities ticking. OnView sets the arena button to match war
 * progress and, if the online modes are on, has LoadActivity ask the server. A good answer goes to
 * showActivity, which rebuilds the activities by id and the list of items to tick, and starts the
 * routine that ticks them.
 */
#include "game/online/panels/UI_World.h"

#include "engine/ui/Button.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ArenaData.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/panels/UI_Miracle.h"
#include "game/online/panels/Item_World.h"
#include "game/online/panels/UI_ActivityTips.h"
#include "game/online/panels/UI_Arena.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_World);

bool IsUnlockedAt(int warLevel)
{
    // The required level itself is enough: at war level 10 an entry that needs 10 is open and one
    // that needs 11 is not, unless unlockAll is set.
    return Config::Get().unlockAll || WarData::Get().curWarLevel >= warLevel;
}

void ShowActivityPopup(std::string_view word)
{
    constexpr float popupSeconds = 2;
    Utils::ShowPopups(Word(word), popupSeconds, false);
}

void UI_World::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(btnMiracle, RedPoint_Miracle, btnArena, btnArenaTips, arenaPanel, activityPanel, Content);
}

void UI_World::OnCreate()
{
    btnMiracle->onClick.Add(this, [] { UIMgr::Open<UI_Miracle>(); });
    btnArenaTips->onClick.Add(this, [] { UI_ActivityTips::Show(Word("竞技场玩法介绍")); });
}

void UI_World::OnView()
{
    UIBase::OnView();
    RefreshMiraclePoint();

    // Worked out anew at each showing, so an arena unlocked in the meantime gets its real handler.
    const bool arenaOpen = IsUnlockedAt(Config::Get().unlockArenaCondition);
    if (arenaOpen)
        btnArena->onClick.Set(this, &UI_World::OnArenaButtonDown);
    else
        btnArena->onClick.Set(this, [] { ShowActivityPopup("活动未解锁"); });
    for (const char* child : {"Mask", "Bottom"})
        btnArena->GetNode().Find(child)->SetActive(!arenaOpen);

    const bool online = Config::Get().openActivity;
    arenaPanel->SetActive(online);
    activityPanel->SetActive(online);
    if (online)
        LoadActivity();
}

void UI_World::RefreshMiraclePoint()
{
    RedPoint_Miracle->SetActive(!PlayerData::Get().unlockEquipDic.empty());
}

void UI_World::OnArenaButtonDown()
{
    UI_Arena::Open();
}

void UI_World::LoadActivity()
{
    // Ticking pauses during the request. If it fails, the items stay still, but the activities of
    // the last good answer remain.
    StopSeconds();
    DoPost<std::vector<Activity>>(
        "activity/aliveActivity", {{"id", ArenaData::Get().arenaUserId}},
        [this](const ResponseBody<std::vector<Activity>>& answer) {
            if (answer.IsSuccess())
                showActivity(*answer.data);
        },
        true, false);
}

void UI_World::showActivity(const std::vector<Activity>& activities)
{
    // Two requests can be under way together, and each good answer starts a routine. Stopping the
    // earlier one keeps the items from ticking twice a second.
    StopSeconds();
    secondThread = StartRoutine(doSecond());
    // Starts a new map, so pointers that getActivityById gave out earlier are no longer valid.
    _activities.emplace();
    for (const Activity& activity : activities)
        _activities->emplace(activity.id, activity);
    secondAction.clear();
    for (const Ref<Item_World>& item : Content->GetAllInChildren<Item_World>()) {
        if (!item->GetNode().IsActive())
            continue;
        // An item whose activity is not in the answer is neither set up nor ticked.
        if (Activity* activity = getActivityById(item->id)) {
            LoadTimestamp(*activity);
            item->SetUp(*this);
            secondAction.push_back(item);
        }
    }
}

Activity* UI_World::getActivityById(const std::string& id)
{
    if (!_activities)
        return nullptr;
    const auto found = _activities->find(id);
    return found == _activities->end() ? nullptr : &found->second;
}

void UI_World::StopSeconds()
{
    secondThread.Stop();
}

Routine UI_World::doSecond()
{
    while (true) {
        co_await Seconds(1);
        // Loops over a copy, because a tick that leads to showActivity would clear and refill the
        // list in the middle of the loop.
        for (const Ref<Item_World>& item : std::vector(secondAction))
            if (item)
                item->SecondAction();
    }
}
