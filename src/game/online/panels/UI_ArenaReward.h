#pragma once

#include "game/ui/UIBase.h"
#include "protocol/ArenaRecords.h"

// A settled season's reward to claim, or what the current rank would bring and when; and the rewards by rank.
class UI_ArenaReward : public UIBase {
public:
    void Fields(FieldList& fields) override;
    // Closes a second later.
    void CloseSelf(bool destroy) override;

    void Show();
    void SetUpReward(const ArenaReward& reward);
    void ShowReward(float expireTime, int rank);

    Ref<Node> pointObject, btnClose, RankContent;
    Ref<Text> tvCountDownDesc, tvCountDown, tvRank, tvRewardDesc, tvReward;
    Ref<Button> btnPullDown, btnMask;
    std::optional<ArenaReward> _reward;
    float expireTime = 0;

private:
    void OnCreate() override;
    void Update() override;
    void Claim();
    void ShowTotal(int total);
    Routine CloseLater(bool destroy);

    // The total when the pending reward was shown.
    int total = 0;
};
