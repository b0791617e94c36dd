#pragma once

#include "game/progression/GameRewardType.h"
#include "game/ui/UIBase.h"

#include <optional>

class InputField;
struct RedeemData;
struct RedeemReward;

// One reward of a package, which is paid as it shows: the code is spent by then.
class Item_Redeem : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetUp(const RedeemReward& reward);
    void AddReward();

    Ref<Image> rewardObject;
    Ref<Text> tvNum;

private:
    GameRewardType type{};
};

// Sends a code to the game server, and shows and pays the package that it answers with.
class UI_Redeem : public UIBase {
public:
    void Fields(FieldList& fields) override;

    Ref<Button> btnClose, btnConfirm, btnGet;
    Ref<InputField> evRedeemCode;
    Ref<Node> EntryPanel, RewardPanel, rewardContent;
    Ref<Text> tvTitle;

private:
    void OnCreate() override;
    void Confirm();
    void OnAnswered(const RedeemData& answer, const std::optional<std::vector<RedeemReward>>& rewards);
    void Collect();

    Ref<Item_Redeem> itemPattern;
    std::vector<Ref<Item_Redeem>> ItemRedeems;
};
