/*
 * Shows what a finished world-boss battle earned and has the player confirm it. Each time the
 * component is enabled it takes the result from BattleManager, looks up the prizes for the steps
 * reached, and keeps both for the confirmation to hand over. The answer then either leaves the
 * battle or lets the player try again or leave without one.
 */
#include "game/online/panels/UI_ActivityResult.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Config.h"

REGISTER_COMPONENT(UI_ActivityResult);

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
    // A new result needs a claim of its own, while further tries for the same result keep the key.
    claimKey.clear();
    _bossResult = BattleManager::Instance().GetWolrdBossResult();
    activityReward = Config::Get().BossReward.getActivityReward(_bossResult.mainStep, _bossResult.subStep);
    // A prize missing from the map hides its row, so the amount is written only for a type that
    // was found.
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
    // The game, not the page, hears the answer and pays the prizes: what the server has taken is paid also when the
    // battle is gone, at the latest at the next start.
    BattleManager::Instance().ConfirmActivity(_bossResult, activityReward, claimKey,
                                              WhileAlive(this, [this](bool success) { Confirmed(success); }));
}

void UI_ActivityResult::Confirmed(bool success)
{
    if (!success) {
        // Cancel appears only after a failure, and a second confirm passes the same result, prizes
        // and key.
        btnCancel->GetNode().SetActive(true);
        btnClamp->SetInteractable(true);
        return;
    }
    BattleManager::Instance().ExitBattleScene(false, true);
}
