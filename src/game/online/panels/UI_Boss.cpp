/*
 * Runs the panel of one world-boss activity: its fights, tickets, ranking and reward box. Open
 * stores the activity before InitView, which sees to a login and then loads the player's numbers
 * into `_Ticket`. That stays empty until the server answers, and its readers have to allow for it.
 * Update reads the timers from the world panel each frame and derives `activityCanGo` and
 * `collectingReward`, which the button handlers check. The reward box is counted in ActivityData
 * and not in `_Ticket`.
 */
#include "game/online/panels/UI_Boss.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/Utils.h"
#include "game/data/ActivityData.h"
#include "game/data/ArenaData.h"
#include "game/data/Config.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/online/panels/Item_BossSkill.h"
#include "game/online/panels/UI_ActivityRank.h"
#include "game/online/panels/UI_ArenaTicket.h"
#include "game/online/panels/UI_World.h"
#include "game/ui/LocalizationtText.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_RewardPanel.h"
#include "game/units/SoldierType.h"
#include "protocol/PlayerNames.h"

REGISTER_COMPONENT(UI_Boss);

namespace {

// A layer of the box is worth 50 diamonds, so 3 layers show and pay 150; the number of flying
// icons does not depend on that.
constexpr int diamondsPerLayer = 50, flyingIcons = 10;

void NotOpen()
{
    ShowActivityPopup("活动未开放");
}

Text& TextIn(const Ref<Node>& node, std::string_view child)
{
    // Both the child and its Text must exist, since neither lookup is checked.
    return *node->Find(child)->Get<Text>();
}

} // namespace

void UI_Boss::Open(std::string_view id, bool fromBattle)
{
    const Ref<UI_Boss> panel = UIMgr::Open<UI_Boss>();
    const Ref<UI_World> world = UIMgr::Find<UI_World>();
    // The pointer leads into the world panel's data, so the panel below keeps a copy of the
    // activity.
    const Activity* activity = world ? world->getActivityById(std::string(id)) : nullptr;
    // Back from a battle the tab's list is still on its way, so the panel knows the activity by its id until then.
    panel->_activity = activity ? *activity : Activity{.id = std::string(id)};
    // Set before InitView, because the load it starts uses the flag to decide whether to report a
    // change of rank.
    panel->fromBattle = fromBattle;
    panel->InitView();
}

void UI_Boss::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(tvTicket, btnTicketAdd, btnChallenge, btnRank, SkillGroup, skillDetailPop, tvCountDown, tvCountDownDesc,
           diamondObject, tvScore, tvTotalStep, btnCollect, bossEffect, HelpPanel, tvTips, btnBack, btnHelp,
           btnHelpClose, btnHelpOk);
}

void UI_Boss::OnCreate()
{
    // Keyed by the step's id, so that getRankRewardStep can walk the steps by number.
    for (const WorldBossRankReward& step : Config::Get().BossRankRewards)
        _bossRankRewards.emplace(step.id, step);
    // Added once for the panel's life, while InitView runs at each Open and therefore uses Set for
    // its handlers.
    btnBack->onClick.Add(this, [this] { Close(false); });
    btnHelp->onClick.Add(this, [this] { HelpPanel->SetActive(true); });
    for (const Ref<Button>& button : {btnHelpClose, btnHelpOk})
        button->onClick.Add(this, [this] { HelpPanel->SetActive(false); });
}

void UI_Boss::InitView()
{
    // The set-up below does not wait for the server; the tickets and the score are filled in when
    // the info arrives.
    LoginWithName([this] { LoadActivityInfo(); });
    // The asset of activity N is the boss kind WorldBossN's.
    const std::optional<SoldierType> kind = ParseEnum<SoldierType>("WorldBoss" + _activity->id);
    // Without a matching boss kind this is null: no skills are shown and a challenge does not
    // start.
    bossConfig = kind ? ConfigManager::Instance().GetWorldBossConfig(*kind) : nullptr;
    btnChallenge->onClick.Set(this, &UI_Boss::OnChallenge);
    btnTicketAdd->onClick.Set(this, &UI_Boss::OnTicketAdd);
    btnRank->onClick.Set(this, &UI_Boss::OnRank);

    // Counts the skills handed out, in the order of the slots. With 2 skills and 4 slots the first
    // two are filled and the others hidden; skills beyond the last slot are not shown.
    size_t shown = 0;
    for (const Ref<Item_BossSkill>& item : SkillGroup->GetAllInChildren<Item_BossSkill>()) {
        const bool hasSkill = bossConfig && shown < bossConfig->skills.size();
        if (hasSkill)
            item->SetUp(bossConfig->skills[shown++]);
        item->GetNode().SetActive(hasSkill);
    }
    // The popup and the remembered name are cleared together, as when showDetail closes it, so the
    // next tap on a skill opens its detail.
    skillDetailPop->SetActive(false);
    curSkillName.clear();
}

void UI_Boss::LoginWithName(Action action)
{
    const PlayerData& player = PlayerData::Get();
    const std::string& arenaName = ArenaData::Get().arenaUserName;
    // A named player goes on without a login. Otherwise the arena's name is tried, marked as
    // inherited so that its refusal leads to a question, and with neither name the player is
    // asked.
    if (!player.userName.empty()) {
        action();
    } else if (!arenaName.empty()) {
        Login(arenaName, action, true);
    } else {
        UI_Name::OpenName(NameAnswer(action));
    }
}

UI_Name::Callback UI_Boss::NameAnswer(Action action)
{
    return [this, action](const std::string& name) {
        // An empty name closes the panel, since without an account there is nothing to load; any
        // other goes to the server.
        if (name.empty())
            Close(false);
        else
            Login(name, action);
    };
}

void UI_Boss::Login(const std::string& userName, Action action, bool inherited)
{
    // The arena's account goes along, which proves that a name taken over from there is the player's own.
    DoPost<ActivityUserData>("activity/login",
                             {{"name", userName}, {"avatar", ""}, {"id", ArenaData::Get().arenaUserId}},
                             [this, action, inherited](const ResponseBody<ActivityUserData>& answer) {
                                 // The user is saved before `action` runs, because loading the
                                 // info sends the user id from PlayerData.
                                 if (answer.IsSuccess()) {
                                     UI_Name::CloseName();
                                     PlayerData::Get().SaveUser(*answer.data);
                                     action();
                                 } else if (inherited && PlayerNames::RefusesName(answer.code)) {
                                     // The arena's name is taken or refused here, so this mode needs a name of its
                                     // own.
                                     UI_Name::AskName(NameAnswer(action));
                                 } else {
                                     // After other failures the name panel's button is reset, so
                                     // that the player can try again.
                                     UI_Name::ResetButtonState();
                                 }
                             });
}

void UI_Boss::LoadActivityInfo()
{
    DoPost<AcTicketInfo>("activity/getActivityInfo",
                         {{"userId", PlayerData::Get().userId}, {"activityId", _activity->id}},
                         [this](const ResponseBody<AcTicketInfo>& answer) {
                             // A failed load keeps `_Ticket` as it was, and leaves `fromBattle`
                             // set for the next load.
                             if (!answer.IsSuccess())
                                 return;
                             _Ticket = *answer.data;
                             // The gain is the new score less the one OnChallenge cached before
                             // the fight: 5000 then and 7500 now reports 2500.
                             if (fromBattle)
                                 Counter::OnRankChange("Boss战排名", _Ticket->rank,
                                                       int(_Ticket->score - GameManager::Instance().cacheBossScore));
                             initReward();
                             RefreshTicket();
                             // Cleared once reported, so that a later load does not count the same
                             // battle again.
                             fromBattle = false;
                         });
}

void UI_Boss::RefreshTicket()
{
    // Before the info arrives the tickets count as none, which turns the challenge button off and
    // says so on it.
    const int tickets = _Ticket ? _Ticket->avliableCount : 0;
    tvTicket->SetText(std::to_string(tickets));
    btnChallenge->SetInteractable(tickets > 0);
    BindWord(*btnChallenge->GetNode().Find("Face/Label")->Get<Text>(), tickets > 0 ? "挑战" : "门票不足");
}

void UI_Boss::initReward()
{
    tvScore->SetText(Utils::GetNumberString2(BigNumber(_Ticket ? _Ticket->score : 0)));
    // The same count of layers gives the words and the amount here and the payment in Collect, so
    // the three agree.
    const int box = ActivityData::Get().getActivityRewardBox(_activity->id);
    tvTotalStep->SetText(Word("击破神兽防护x层", box));
    TextIn(btnCollect->GetNode(), "Reward/Amount").SetText(Word("Xx领取", box * diamondsPerLayer));
    btnCollect->onClick.Set(this, &UI_Boss::Collect);
}

void UI_Boss::Collect()
{
    ActivityData& activities = ActivityData::Get();
    const std::string id = _activity->id;
    // Checked here and not just by the look of the button: the box opens in the collecting period
    // alone, and once per activity.
    if (!collectingReward || activities.hasCollectReward(id))
        return;
    // Worked out before the box is marked as collected below.
    const int reward = activities.getActivityRewardBox(id) * diamondsPerLayer;
    // Taken at the tap, so that neither a second tap nor the next frame offers the box again during the flight.
    activities.collectActivityData(id, 0);
    btnCollect->SetInteractable(false);

    Text& diamonds = TextIn(diamondObject, "Amount");
    // Shows the diamonds as they are before the gain; the callback below writes the new amount.
    diamonds.SetText(std::to_string(PlayerData::Get().diamond));
    diamondObject->SetActive(true);
    Counter::onEventV3("brisko_game_activity", {{"activitytype", "Boss战"},
                                                {"actid", PlayerData::Get().userId},
                                                {"actname", "Boss战"},
                                                {"actresult", 1},
                                                {"actreward", reward},
                                                {"actStage", "结算"}});
    // The gain is wrapped in the grant that the flight receives, and `reward` is captured by value
    // because it outlives this call.
    const PendingGrant grant([reward] { PlayerData::Get().GainDiaond(reward, "Boss战获取"); });
    grant.BlockInput().Then(this, [this] {
        TextIn(diamondObject, "Amount").SetText(std::to_string(PlayerData::Get().diamond));
        // The node is passed as a parameter and not captured. A coroutine keeps its parameters in
        // its own frame, while the captures belong to the lambda, which is gone before the wait of
        // a second ends.
        StartRoutine([](Ref<Node> counter) -> Routine {
            co_await RealSeconds(1);
            counter->SetActive(false);
        }(diamondObject));
    });
    UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, btnCollect->GetNode(), diamonds.GetNode(), flyingIcons,
                                      grant);
}

void UI_Boss::OnChallenge()
{
    // The button can be pressed before the opening, and the press is then answered with a popup.
    if (!activityCanGo) {
        NotOpen();
    } else if (_Ticket && _Ticket->avliableCount > 0 && bossConfig) {
        // Kept from before the fight, so that the load after it can tell how much the score rose.
        GameManager::Instance().cacheBossScore = _Ticket->score;
        BattleManager::Instance().EnterWorldBoss(*bossConfig, _activity->id);
    }
}

void UI_Boss::OnTicketAdd()
{
    if (!activityCanGo)
        return NotOpen();
    // The next load of the info brings the server's own counts.
    const auto granted = [this] {
        // One advert moves both numbers: with no ticket and 1 advert used, there are then 1 ticket
        // and 2 adverts used.
        if (_Ticket) {
            ++_Ticket->avliableCount;
            ++_Ticket->freeCount;
        }
        RefreshTicket();
    };
    // The ticket panel gets copies of the counts and reports back through `granted`, which is
    // dropped if this panel is gone. Before the info arrives both counts are 0, and since 0 is not
    // below 0 the advert button there stays off.
    UI_ArenaTicket::OpenForActivity({.id = _activity->id,
                                     .freeCount = _Ticket ? _Ticket->freeCount : 0,
                                     .freeTotal = _Ticket ? _Ticket->freeTotal : 0,
                                     .granted = WhileAlive(this, granted)});
}

void UI_Boss::OnRank()
{
    // The ranking can be seen while the boss is fought and while rewards are collected, but not
    // before the opening.
    if (activityCanGo || collectingReward)
        UIMgr::Open<UI_ActivityRank>();
    else
        NotOpen();
}

void UI_Boss::SetPeriodLook(bool canGo, const char* description, int64_t secondsLeft)
{
    // Shared by the time before the opening and the time of the fight; `canGo` tells them apart.
    activityCanGo = canGo;
    collectingReward = false;
    // Without tickets a challenge does nothing while the boss can be fought, and the button looks unavailable then;
    // before the opening a press still says when it opens.
    btnChallenge->SetInteractable(!canGo || (_Ticket && _Ticket->avliableCount > 0));
    btnTicketAdd->SetInteractable(true);
    btnCollect->SetInteractable(false);
    tvCountDownDesc->SetText(Word(description));
    tvCountDown->SetText(Utils::DurationString(double(secondsLeft)));
    // The collecting period hides this strip and shows the tips, so both are put back here.
    tvCountDown->GetNode().Parent()->SetActive(true);
    tvTips->GetNode().SetActive(false);
}

void UI_Boss::Update()
{
    const Ref<UIBase> top = UIMgr::Instance().TopUI;
    // The effect shows while this panel is on top and its help is closed, so it does not play over
    // another panel.
    bossEffect->SetActive(top.IsAlive() && top->Identity() == Identity() && !HelpPanel->IsActive());
    if (!_activity)
        return;
    // Looked up until found, since the world panel may appear after this one.
    if (!_uiWorld)
        _uiWorld = UIMgr::Find<UI_World>();
    // The timers come from the world panel's entry and not from `_activity`, whose values were
    // copied at Open.
    const Activity* activity = _uiWorld ? _uiWorld->getActivityById(_activity->id) : nullptr;
    if (!activity)
        return;
    // The first timer with at least a second left decides, in the order opening, end of the fight,
    // end of collecting. With 0, 0 and 3600 the rewards can be collected; with none left the last
    // look stays.
    if (activity->openExpireTime >= 1) {
        SetPeriodLook(false, "距离活动开启还有", activity->openExpireTime);
    } else if (activity->expireTime >= 1) {
        SetPeriodLook(true, "距离奖励结算还有", activity->expireTime);
    } else if (activity->rewardExpireTime >= 1) {
        activityCanGo = false;
        collectingReward = true;
        btnChallenge->SetInteractable(false);
        btnTicketAdd->SetInteractable(false);
        // Read each frame, so the button changes to its collected look in the frame after Collect
        // marks the box.
        const bool collectable = !ActivityData::Get().hasCollectReward(_activity->id);
        btnCollect->SetInteractable(collectable);
        btnCollect->GetNode().Find("Reward")->SetActive(collectable);
        btnCollect->GetNode().Find("HasCollect")->SetActive(!collectable);
        tvCountDownDesc->SetText("");
        tvCountDown->SetText("");
        // Its strip has nothing left to say.
        tvCountDown->GetNode().Parent()->SetActive(false);
        tvTips->GetNode().SetActive(true);
    }
}

void UI_Boss::showDetail(Item_BossSkill& bossSkill, const WorldBossConfig::SkillInfo& skillInfo)
{
    // A second tap on the skill whose detail is open closes it; a tap on another moves the popup
    // there.
    if (skillDetailPop->IsActive() && curSkillName == skillInfo.skillName) {
        skillDetailPop->SetActive(false);
        curSkillName.clear();
        return;
    }
    curSkillName = skillInfo.skillName;
    skillDetailPop->SetActive(true);
    skillDetailPop->SetPosition(bossSkill.detailPos->Position());
    // The skills at the ends would take it off the screen, so it keeps within the panel and points at its skill.
    constexpr float margin = 25;
    // Read back after the world position was set, which gives the same place in local coordinates,
    // where the panel's edges can be compared.
    const Vec3 over = skillDetailPop->LocalPosition();
    const Rect panel = GetNode().LocalRect();
    const float halfWidth = skillDetailPop->Size().x / 2 + margin;
    // For a panel from -360 to 360 and a popup 400 wide, half the width with the margin is 225, so
    // x stays within -135 and 135; a skill at 300 puts the popup at 135. If the popup is too wide
    // for both edges the left one wins, because its limit is applied last.
    const float x = std::max(panel.min.x + halfWidth, std::min(over.x, panel.max.x - halfWidth));
    skillDetailPop->SetLocalPosition({x, over.y, over.z});
    Node& tail = *skillDetailPop->Find("Tail");
    // The tail moves by what the popup was held back, 165 in that example, so it still points at
    // the skill.
    tail.SetAnchoredPosition({over.x - x, tail.AnchoredPosition().y});
    TextIn(skillDetailPop, "SkillName").SetText(Word(skillInfo.skillName));
    TextIn(skillDetailPop, "SkillDetail").SetText(Word(skillInfo.skillDes));
}

int UI_Boss::getRankRewardStep(double score) const
{
    // Finds the first step not yet reached, where a score equal to a step's counts as reaching it.
    // With steps at 100, 200 and 300, a score of 250 gives 3 and a score of 300 gives 4, one past
    // the last. The ids must run from 1 without a gap, since the walk ends at the first one
    // absent.
    int step = 1;
    for (auto found = _bossRankRewards.find(step); found != _bossRankRewards.end() && found->second.score <= score;
         found = _bossRankRewards.find(step))
        ++step;
    return step;
}

int UI_Boss::getTotalRankReward(int step) const
{
    // Adds the steps below `step`, leaving out `step` itself because it is not reached yet: for 3,
    // the rewards of 1 and 2.
    int total = 0;
    for (const auto& [id, reward] : _bossRankRewards)
        if (id < step)
            total += reward.reward;
    return total;
}

int UI_Boss::getTotalReward() const
{
    // Joins the two above: a score of 250 gives step 3 and so the rewards of steps 1 and 2. Before
    // the info arrives it is 0.
    return _Ticket ? getTotalRankReward(getRankRewardStep(_Ticket->score)) : 0;
}
