/*
 * Show picks one of two faces from the arena panel's data: a settled reward to claim, or a
 * forecast with a countdown. Both faces set the same widgets to opposite states, so either can
 * follow the other. `_reward` holds the pending reward, and `expireTime` drives the countdown in
 * Update and is zero while a reward waits. Claim goes through the arena panel to the server, then
 * corrects the cached arena data, saves, and lets icons fly; their landing raises the shown total
 * and closes the panel.
 */
#include "game/online/panels/UI_ArenaReward.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"
#include "game/online/Arena.h"
#include "game/online/panels/UI_Arena.h"
#include "game/ui/LocalizationtText.h"
#include "game/ui/panels/UI_RewardPanel.h"

REGISTER_COMPONENT(UI_ArenaReward);

namespace {

constexpr int pointIcons = 10;

// What a rank earns, or a dash for a rank that earns nothing.
std::string RewardOf(int rank, std::string_view pattern)
{
    // The pattern decides the sign: for a row of 50, "{0}" gives 50 and "+{0}" gives +50.
    const ArenaRankConfig* row = ConfigManager::Instance().RankConfigs.Find(rank);
    return row ? Format(pattern, row->rewardNumber) : "-";
}

void SetKey(Text& text, std::string_view key)
{
    // A text that carries a LocalizationtText takes the key through it, so that component and
    // words agree; a plain text gets the word as looked up now.
    if (const Ref<LocalizationtText> words = text.GetNode().Get<LocalizationtText>())
        words->SetKey(key);
    else
        text.SetText(Word(key));
}

} // namespace

void UI_ArenaReward::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(pointObject, btnClose, RankContent, tvCountDownDesc, tvCountDown, tvRank, tvRewardDesc, tvReward,
           btnPullDown, btnMask);
}

void UI_ArenaReward::OnCreate()
{
    // Both handlers stay for the panel's life and are added once; the claim button's handler
    // changes with the face and is set there.
    btnClose->Get<Button>()->onClick.Add(this, [this] { CloseSelf(false); });
    btnMask->onClick.Add(this, [this] { CloseSelf(false); });
}

void UI_ArenaReward::CloseSelf(bool destroy)
{
    // Returns at once; the routine does the closing.
    StartRoutine(CloseLater(destroy));
}

Routine UI_ArenaReward::CloseLater(bool destroy)
{
    co_await Seconds(1);
    Close(destroy);
}

void UI_ArenaReward::Show()
{
    // With no arena panel this falls to ShowReward with 0 seconds and rank 0, which shows a dash
    // as the rank.
    const Ref<UI_Arena> arena = UI_Arena::Find();
    if (arena && arena->rewardData && arena->rewardData->arenaReward)
        SetUpReward(*arena->rewardData->arenaReward);
    else
        ShowReward(arena ? arena->expireTime : 0, arena && arena->rankBody ? arena->rankBody->player.arenaRank : 0);
    // A row's place among the children is its rank, so the third child shows rank 3 and its
    // reward. The children need both "Rank" and "RewardNum", since the lookups are used unchecked.
    int rank = 1;
    for (const Ref<Node>& row : RankContent->Children()) {
        row->Find("Rank")->Get<Text>()->SetText(std::to_string(rank));
        row->Find("RewardNum")->Get<Text>()->SetText(Utils::Times(RewardOf(rank, "{0}")));
        ++rank;
    }
}

void UI_ArenaReward::ShowTotal(int shown)
{
    pointObject->GetInChildren<Text>()->SetText(std::to_string(shown));
}

void UI_ArenaReward::SetUpReward(const ArenaReward& reward)
{
    // A copy, because the argument lives in the arena's data and is reset there once the claim
    // succeeds.
    _reward = reward;
    // Zero makes Update return early, so it leaves the hidden countdown alone.
    expireTime = 0;
    total = UI_Arena::getTotalPoint();
    SetKey(*tvRewardDesc, "赛季收益");
    tvCountDown->SetActive(false);
    tvCountDownDesc->SetActive(false);
    // The panel's own two ways to close are shut while a reward waits; claiming it closes the
    // panel.
    btnClose->SetActive(false);
    btnMask->SetInteractable(false);
    ShowTotal(total);
    tvRank->SetText(std::to_string(reward.rank));
    tvReward->SetText(Format("+{0}", reward.reward.num));
    btnPullDown->SetActive(true);
    btnPullDown->SetInteractable(true);
    btnPullDown->onClick.Set(this, &UI_ArenaReward::Claim);
}

void UI_ArenaReward::ShowReward(float expire, int rank)
{
    // With no reward held, Claim returns without asking the server.
    _reward.reset();
    btnMask->SetInteractable(true);
    btnClose->SetActive(true);
    btnPullDown->SetInteractable(false);
    btnPullDown->onClick.Clear();
    ShowTotal(UI_Arena::getTotalPoint());
    expireTime = expire;
    tvCountDown->SetActive(true);
    tvCountDownDesc->SetActive(true);
    SetKey(*tvRewardDesc, "预期收益");
    SetKey(*tvCountDownDesc, "赛季结算倒计时");
    tvRank->SetText(rank > 0 ? std::to_string(rank) : "-");
    tvReward->SetText(RewardOf(rank, "+{0}"));
    // Writes the countdown at once instead of leaving old words up until the next frame.
    Update();
}

void UI_ArenaReward::Update()
{
    if (expireTime <= 0)
        return;
    // With 0.01 seconds left and a frame of 0.016 the result is held at 0, written once, and later
    // frames return above.
    expireTime = std::max(0.0f, expireTime - Time::Delta());
    // Written as every other duration of the game: a season that ends in days says so, as the arena's own countdown.
    tvCountDown->SetText(Utils::DurationString(expireTime));
}

void UI_ArenaReward::Claim()
{
    const Ref<UI_Arena> arena = UI_Arena::Find();
    if (!_reward || !arena)
        return;
    // The button and all clicks are blocked from here until a failure or the end of the flight; a
    // new way out of the callback must release the clicks too.
    btnPullDown->SetInteractable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    const int num = _reward->reward.num;
    arena->SubmitReward([self = Ref<UI_ArenaReward>(this), num](bool claimed) {
        if (!claimed) {
            UI_RewardPanel::IgnoreAllClick(false);
            if (self.IsAlive())
                self->btnPullDown->SetInteractable(true);
            return;
        }
        // Read before the points are added below, so that the report gets the total from before
        // the reward.
        const int before = self.IsAlive() ? self->total : UI_Arena::getTotalPoint();
        Arena::ReportActivity(before, "结算");
        // The server holds the reward now, whatever happens to the flight.
        if (const Ref<UI_Arena> panel = UI_Arena::Find(); panel && panel->rewardData) {
            // Without this reset the next Show would offer the same reward again.
            panel->rewardData->arenaReward.reset();
            panel->rewardData->arenaPoint += num;
        }
        Counter::OnPointChange(num, true, "竞技点获取_竞技结算");
        GameManager::Save();
        // The clicks are released before the check for the panel, since they are blocked for the
        // whole game and not just here.
        const auto arrived = [self, num] {
            UI_RewardPanel::IgnoreAllClick(false);
            if (!self.IsAlive())
                return;
            self->total += num;
            self->ShowTotal(self->total);
            self->_reward.reset();
            self->CloseSelf(false);
        };
        // With the panel gone there is nothing to fly from or to, so the landing step runs
        // directly.
        if (!self.IsAlive())
            return arrived();
        UI_RewardPanel::ShowRewardEffects(RewardObject::Point, self->tvReward->GetNode(), self->pointObject, pointIcons,
                                          arrived);
    });
}
