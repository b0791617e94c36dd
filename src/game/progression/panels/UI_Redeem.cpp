#include "game/progression/panels/UI_Redeem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/progression/RedeemReward.h"
#include "game/progression/RewardHelper.h"
#include "game/ui/TipManager.h"
#include "protocol/RedeemData.h"

REGISTER_COMPONENT(Item_Redeem);
REGISTER_COMPONENT(UI_Redeem);

namespace {

void Tell(std::string_view key)
{
    TipManager::Instance().ShowNotification(Word(key));
}

} // namespace

void Item_Redeem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(rewardObject, tvNum);
}

void Item_Redeem::SetUp(const RedeemReward& reward)
{
    type = reward.type;
    rewardObject->SetSprite(RewardHelper::GetIcon(type, std::to_string(reward.amount)));
    tvNum->SetText(RewardHelper::GetDes(type, std::to_string(reward.amount)));
}

void Item_Redeem::AddReward()
{
    // Paid when the server answered: the flight only shows where it went.
    if (type != GameRewardType::GiantPoint)
        RewardHelper::Fly(type, rewardObject->GetNode().Position(), PendingGrant(nullptr));
}

void UI_Redeem::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(btnClose, evRedeemCode, btnConfirm, EntryPanel, RewardPanel, tvTitle, rewardContent, btnGet, itemPattern);
}

void UI_Redeem::OnCreate()
{
    RewardPanel->SetActive(false);
    btnClose->onClick.Add(this, &UI_Redeem::Collect);
    btnGet->onClick.Add(this, &UI_Redeem::Collect);
    btnConfirm->onClick.Add(this, &UI_Redeem::Confirm);
}

void UI_Redeem::Confirm()
{
    const std::string code(Trim(evRedeemCode->GetText()));
    if (code.empty())
        return TipManager::Instance().ShowNotification(Word("请输入兑换码"));
    // The game, not the panel, hears the answer and pays it: what the server has spent is paid also when the panel
    // has closed.
    RedeemReward::Redeem(code, [self = Ref<UI_Redeem>(this)](const RedeemData& answer, const auto& rewards) {
        if (self.IsAlive())
            self->OnAnswered(answer, rewards);
    });
}

void UI_Redeem::OnAnswered(const RedeemData& answer, const std::optional<std::vector<RedeemReward>>& rewards)
{
    if (const auto error = RedeemError(answer.error_code); error != RedeemError::None)
        return Tell(FindMember(error) ? DescriptionOf(error) : "Redeem.Refused");
    if (!rewards || rewards->empty())
        return Tell("Redeem.Faulty");

    EntryPanel->SetActive(false);
    RewardPanel->SetActive(true);
    // The title is the game's own words: the package's name is the service's, in one language for every player.
    for (const RedeemReward& reward : *rewards) {
        Item_Redeem& item = *itemPattern->GetNode().Clone(&*rewardContent).Get<Item_Redeem>();
        item.SetActive(true);
        item.SetUp(reward);
        ItemRedeems.emplace_back(item);
    }
}

void UI_Redeem::Collect()
{
    for (const Ref<Item_Redeem>& item : std::exchange(ItemRedeems, {}))
        item->AddReward();
    Close(true);
}
