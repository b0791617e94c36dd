#include "game/online/panels/UI_ActivityResult.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ActivityData.h"
#include "game/data/CardData.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"

REGISTER_COMPONENT(UI_ActivityResult);

namespace {

constexpr int secondsPerMinute = 60;

} // namespace

void UI_ActivityResult::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(btnClamp, btnCancel, CoinsObject, IronObject, PointObject, Prizes, None);
}

void UI_ActivityResult::OnCreate()
{
    btnClamp->onClick.Add(this, &UI_ActivityResult::ConfirmResult);
    btnCancel->onClick.Add(this, [] { BattleManager::Instance().ExitBattleScene(false, true); });
    btnCancel->GetNode().SetActive(false);
}

void UI_ActivityResult::OnEnable()
{
    btnClamp->SetInteractable(false);
    btnCancel->GetNode().SetActive(false);
    paid = false;
    _bossResult = BattleManager::Instance().GetWolrdBossResult();
    activityReward = Config::Get().BossReward.getActivityReward(_bossResult.mainStep, _bossResult.subStep);
    const auto showRow = [this](const Ref<Node>& row, ActivityRewardType type, std::string_view word) {
        const auto found = activityReward.find(type);
        row->SetActive(found != activityReward.end());
        if (found != activityReward.end())
            row->Find("Amount")->Get<Text>()->SetText(Word(word, found->second));
    };
    showRow(CoinsObject, ActivityRewardType::coins, "x{0}分钟");
    showRow(IronObject, ActivityRewardType::iron, "Boss.Times");
    showRow(PointObject, ActivityRewardType::giantPoints, "Boss.Times");
    Prizes->SetActive(!activityReward.empty());
    None->SetActive(activityReward.empty());
    btnClamp->SetInteractable(true);
}

void UI_ActivityResult::ConfirmResult()
{
    btnClamp->SetInteractable(false);
    BattleManager::Instance().ConfirmActivity(_bossResult.totalDamage,
                                              WhileAlive(this, [this](bool success) { Confirmed(success); }));
}

void UI_ActivityResult::Confirmed(bool success)
{
    if (!success) {
        btnCancel->GetNode().SetActive(true);
        btnClamp->SetInteractable(true);
        return;
    }
    // A second answer, were one to come, finds the prizes paid.
    if (std::exchange(paid, true))
        return;
    for (const auto& [type, amount] : activityReward) {
        if (type == ActivityRewardType::coins)
            GameManager::Instance().AddSecondPower(amount * secondsPerMinute, "Normal");
        else if (type == ActivityRewardType::iron)
            PlayerData::Get().GainBudget(amount, "Boss活动奖励");
        else
            CardData::Get().GainPoint(amount, "Boss活动奖励");
    }
    BattleManager& battle = BattleManager::Instance();
    ActivityData::Get().collectActivityRewardBox(battle.ActivityId, _bossResult.totalSteps);
    Counter::onEventV3("brisko_game_activity", {{"activitytype", "Boss战"},
                                                {"actid", PlayerData::Get().userId},
                                                {"actname", "Boss战"},
                                                {"actresult", 1},
                                                {"actreward", fmt::format("{}", _bossResult.totalDamage)},
                                                {"actStage", "进行中"}});
    battle.ExitBattleScene(false, true);
}
