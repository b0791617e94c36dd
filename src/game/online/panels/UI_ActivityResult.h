#pragma once

#include "game/battle/BattleManager.h"
#include "game/online/WorldBossReward.h"

class Button;

// The end of a battle against the world boss, on the battle screen: the prizes drawn for the damage dealt, paid once
// the server has taken the score.
class UI_ActivityResult : public Component {
public:
    void Fields(FieldList& fields) override;

    void ConfirmResult();

    Ref<Button> btnClamp, btnCancel;
    // Each has a text child "Amount". `None` shows in place of `Prizes` when the draw is empty.
    Ref<Node> CoinsObject, IronObject, PointObject, Prizes, None;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Confirmed(bool success);

    BattleManager::WolrdBossResult _bossResult;
    std::map<ActivityRewardType, int> activityReward;
    // The claim of this result's report, once it has been sent: a new try after an answer that was never heard sends
    // it again.
    std::string claimKey;
};
