/*
 * Runs the arena's main panel as a chain of server requests: OnView logs in or asks for a name,
 * OnRegistered keeps the account and starts the ranking and reward requests, and OnRanking fills
 * the rows and unlocks the buttons. `userBody`, `rankBody` and `rewardData` hold the answers, and
 * the challenge rows and ticket displays read the account through Find. Buttons set up through
 * Bind ignore clicks until `canClick` is set; hiding the panel clears it, so a new showing starts
 * locked.
 */
#include "game/online/panels/UI_Arena.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/Counter.h"
#include "game/core/EasyObjectPool.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/Arena.h"
#include "game/online/panels/UI_ActivityTips.h"
#include "game/online/panels/UI_ArenaChallenge.h"
#include "game/online/panels/UI_ArenaReward.h"
#include "game/online/panels/UI_ArenaStore.h"
#include "game/online/panels/UI_ArenaTicket.h"
#include "game/online/panels/UI_Name.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "protocol/PlayerNames.h"

REGISTER_COMPONENT(UI_Arena);

void UI_Arena::Open()
{
    UIMgr::Open<UI_Arena>();
}

Ref<UI_Arena> UI_Arena::Find()
{
    return UIMgr::Find<UI_Arena>();
}

void UI_Arena::HideForArenaBattle()
{
    UIMgr& panels = UIMgr::Instance();
    panels.CloseUI("UI_Arena", false);
    if (panels.ContainUI("UI_ArenaChallenge"))
        panels.CloseUI("UI_ArenaChallenge", false);
}

int UI_Arena::getTotalPoint()
{
    const Ref<UI_Arena> arena = Find();
    // The server's share counts as 0 until CheckReward has been answered: 30 local points alone
    // make 30, and with 120 held they make 150.
    const int held = arena && arena->rewardData ? arena->rewardData->arenaPoint : 0;
    return held + ArenaData::Get().CompetitivePoints;
}

void UI_Arena::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(tvArenaCode, tvArenaRemainTime, tvTicket, RankItem, RankGroup, BtnReward, BtnStore, BtnHelp, BtnNotes,
           BtnChallenge, quit_btn, btnTicketAdd);
}

void UI_Arena::OnCreate()
{
    // The challenge alone goes without the squash.
    Bind(
        *BtnChallenge, "竞技场挑战按钮", [this] { GoChallenge(); }, false);
    Bind(*BtnNotes, "竞技场记录",
         [] { UIMgr::Open<UI_ArenaChallenge>()->InitRank(ChallengePage::ChallengeHistory, std::nullopt); });
    Bind(*BtnStore, "竞技场商店", [this] { OnShopButtonDown(); });
    // The same rules as the World tab's, in the same popup.
    BtnHelp->onClick.Add(this, [] { UI_ActivityTips::Show(Word("竞技场玩法介绍")); });
    Bind(*BtnReward, "竞技场奖励", [] { UIMgr::Open<UI_ArenaReward>()->Show(); });
    Bind(*btnTicketAdd, "", [] { UI_ArenaTicket::OpenForArena(); });
    // Help and quit skip Bind, so the player can read the rules or leave while the ranking is
    // loading or has failed.
    quit_btn->onClick.Add(this, &UI_Arena::OnBack);
}

void UI_Arena::Bind(Button& button, std::string_view event, std::function<void()> action, bool squash)
{
    button.onClick.Add(this, [this, &button, event, squash, action = std::move(action)] {
        // Checked at the click and not when binding, since the buttons are bound once and
        // `canClick` changes with the showings.
        if (!canClick)
            return;
        if (squash)
            CustomExtension::ShowScaleEffect(&button);
        if (!event.empty())
            Counter::OnButtonEvent(event, 0, 0);
        action();
    });
}

void UI_Arena::OnView()
{
    UIBase::OnView();
    ClearRows();
    tvTicket->SetText("");
    // The player's own row shows once the ranking says what it holds.
    RankItem->GetNode().SetActive(false);
    // A stored id means that an account exists, and the empty name tells Login to sign in rather
    // than register.
    if (!ArenaData::Get().arenaUserId.empty())
        Login("", nullptr);
    else
        AskName(false);
}

void UI_Arena::OnDisView()
{
    UIBase::OnDisView();
    canClick = false;
    UIMgr& panels = UIMgr::Instance();
    if (panels.ContainUI("UI_ArenaStore"))
        panels.CloseUI("UI_ArenaStore", false);
}

void UI_Arena::ClearRows()
{
    Arena::ReturnRows(*RankGroup);
}

void UI_Arena::AskName(bool always)
{
    // An empty name leaves no account to log in with, so the arena closes instead of staying
    // locked.
    auto given = WhileAlive(this, [this](const std::string& name) {
        if (name.empty())
            return OnBack();
        Login(name, nullptr);
    });
    always ? UI_Name::AskName(std::move(given)) : UI_Name::OpenName(std::move(given));
}

void UI_Arena::Login(const std::string& name, std::function<void(bool)> action)
{
    failed = false;
    const ArenaData& arena = ArenaData::Get();
    // Only a registration sends the level, taken from the cached formation; it stays 0 when
    // logging in and when the cache cannot be read.
    int level = 0;
    if (!name.empty())
        if (const auto cached = GroupSerializeData::FromJson(arena.cacheGroupData))
            level = cached->SoldiersAverageLv();
    // The world boss's account goes along, which proves that a name taken over from there is the player's own.
    const JsonMap body{{"id", arena.arenaUserId},
                       {"name", name.empty() ? arena.arenaUserName : name},
                       {"level", level},
                       {"userId", PlayerData::Get().userId}};
    // `name` is captured because OnRegistered stores the id and the name only for a registration.
    DoPost<RegisterBody>("arena/user/register", body,
                         [this, name, action = std::move(action)](const ResponseBody<RegisterBody>& answer) {
                             // Read once, so that an answer without its data is told once.
                             const RegisterBody* user = Arena::Answered(answer);
                             if (action)
                                 action(user != nullptr);
                             OnRegistered(name, answer, user);
                         });
}

void UI_Arena::OnRegistered(const std::string& name, const ResponseBody<RegisterBody>& answer, const RegisterBody* user)
{
    if (!user) {
        // With the name panel already open, a refusal ends in ResetButtonState, so that the player
        // can try again there; only otherwise is the name asked for anew.
        const Ref<UI_Name> asking = UIMgr::Find<UI_Name>();
        // A name taken over from the world boss may be taken here, or refused: let the player choose another.
        if (PlayerNames::RefusesName(answer.code) && !(asking && asking->IsActive()))
            return AskName(true);
        failed = true;
        return UI_Name::ResetButtonState();
    }
    ArenaData& arena = ArenaData::Get();
    arena.arenaId = user->arenaId;
    // Only an empty value is filled: with "A" stored, a login that answers "B" changes `arenaId`
    // alone.
    if (arena.cacheRewardArena.empty())
        arena.cacheRewardArena = user->arenaId;
    if (!name.empty()) {
        arena.arenaUserId = user->id;
        arena.arenaUserName = user->name;
    }
    GameManager::Save();
    UI_Name::CloseName();

    // Set before the calls below, as LoadRank builds its request from `userBody` and RefreshTicket
    // writes nothing without it.
    userBody = *user;
    expireTime = float(user->arenaRemainTime);
    ShowRemainTime();
    LoadRank();
    tvArenaCode->SetText(std::string(Arena::CodeOf(user->arenaId)));
    RefreshTicket();
    CheckReward();
}

void UI_Arena::LoadRank()
{
    const JsonMap body{{"arenaId", userBody->arenaId}, {"id", userBody->id}};
    DoPost<RankBody>(
        "arena/user/rankingList", body,
        [this](const ResponseBody<RankBody>& answer) {
            if (const RankBody* ranking = Arena::Answered(answer))
                OnRanking(*ranking);
            else
                failed = true;
        },
        true, false);
}

void UI_Arena::OnRanking(const RankBody& ranking)
{
    canClick = true;
    rankBody = ranking;
    Rank& own = rankBody->player;
    ArenaData& arena = ArenaData::Get();
    // When the server holds no readable formation for the player, the cached local one fills the
    // row and, if it can be read, is uploaded.
    if (!Arena::FormationOf(own.detail)) {
        own.detail = arena.cacheGroupData;
        if (const auto formation = Arena::FormationOf(own.detail))
            BattleManager::Instance().UploadBattle(*formation);
    }
    RankItem->GetNode().SetActive(true);
    RankItem->SetUpRank(own);
    // UI_ArenaResult adds the gain of the next battle to this: 1200 and a gain of 15 show as 1215.
    arena.oldScore = own.arenaScore;

    // Old rows return first, since LoadRank can run again while the panel is open and would
    // otherwise append a second list.
    ClearRows();
    for (const Rank& rank : rankBody->rankList)
        EasyObjectPool::Instance()
            .GetObjectFromPool("RankItemNoButton", &*RankGroup)
            ->Get<ArenaRankItem>()
            ->SetUpRank(rank);
}

void UI_Arena::CheckReward()
{
    DoPost<RewardData>(
        "arena/user/checkReward", {{"id", ArenaData::Get().arenaUserId}},
        [this](const ResponseBody<RewardData>& answer) {
            const RewardData* reward = Arena::Answered(answer, false);
            if (!reward)
                return;
            // Stored before the reward panel opens, and also when no reward is due, because
            // getTotalPoint takes the server's points from it.
            rewardData = *reward;
            if (reward->arenaReward)
                UIMgr::Open<UI_ArenaReward>()->Show();
        },
        false, false);
}

void UI_Arena::SubmitReward(std::function<void(bool)> cbk)
{
    DoPost<PointData>(
        "arena/user/confrimReward", {{"id", ArenaData::Get().arenaUserId}},
        [cbk = std::move(cbk)](const ResponseBody<PointData>& answer) {
            // The caller hears only success or failure; the points in the answer are not stored
            // here.
            if (cbk)
                cbk(answer.IsSuccess());
        },
        true, false);
}

void UI_Arena::RefreshTicket()
{
    if (userBody)
        tvTicket->SetText(std::to_string(Arena::ShownTickets(*userBody)));
}

void UI_Arena::RefreshBattleState()
{
    for (const Ref<Node>& row : RankGroup->Children())
        if (const Ref<ArenaRankItem> item = row->Get<ArenaRankItem>())
            item->RefreshBattleState();
}

void UI_Arena::OnShopButtonDown()
{
    UIMgr::Open<UI_ArenaStore>();
}

void UI_Arena::GoChallenge()
{
    // The list page gets a copy of the ranking shown here and cuts out the rows around the player;
    // before the first ranking there is nothing to cut from.
    if (rankBody)
        UIMgr::Open<UI_ArenaChallenge>()->InitRank(ChallengePage::ChallengeList, rankBody);
}

void UI_Arena::OnBack()
{
    Close(false);
}

void UI_Arena::Update()
{
    if (expireTime <= 0)
        return;
    // Clamped so that a long frame cannot pass zero: 0.01 left and a frame of 0.03 give 0, which
    // is written once before Update stops.
    expireTime = std::max(0.0f, expireTime - Time::Delta());
    ShowRemainTime();
}

void UI_Arena::ShowRemainTime()
{
    // Written as every other duration of the game, and as the season's reward writes the same time.
    tvArenaRemainTime->SetText(" " + Utils::DurationString(expireTime));
}
