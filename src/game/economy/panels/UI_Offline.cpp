/*
 * Decides when the offline reward may be offered, and pays it out once. Two flags in GameManager
 * link it to the guides: canChangeOffline is false while a reward is due or on offer, which holds
 * guides back, and offlineOfferWaits marks an offer that a guide held back. Both buttons end in
 * Collect, the second by way of an advert, and the panel closes when the grant is done.
 */
#include "game/economy/panels/UI_Offline.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/Utils.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/GuideManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_RewardPanel.h"

REGISTER_COMPONENT(UI_Offline);

namespace {

constexpr AdPlacement advert = AdPlacements::doubleOffline;
constexpr int iconsPerReward = 10;

} // namespace

void UI_Offline::Offer()
{
    GameManager& game = GameManager::Instance();
    game.offlineOfferWaits = false;
    game.canChangeOffline = !game.IsOfflineRewardDue();
    // With nothing due the flag is true again, so a guide that was waiting for the offer can open
    // now.
    if (game.canChangeOffline)
        return GuideManager::Instance().ShowGuideAfterPopup();
    const Ref<UI_Offline> open = UIMgr::Find<UI_Offline>();
    // An open panel counts the reward anew, unless it was already collected: its amount is then
    // fixed in the grant.
    if (!open || !open->IsActive()) {
        // Above a guide it would hide what the guide points at, or take the press meant for it.
        if (GuideManager::Instance().ShowsGuide()) {
            game.offlineOfferWaits = true;
            return;
        }
        UIMgr::Open<UI_Offline>();
    } else if (!open->isCollected)
        open->Reckon();
}

void UI_Offline::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(PowerText, tvOffline, BtnPowerGet, BtnDoubleGet);
}

void UI_Offline::OnCreate()
{
    BtnPowerGet->onClick.Add(this, [this] { Collect(1, "领取离线奖励"); });
    BtnDoubleGet->onClick.Add(this, &UI_Offline::WatchAdvert);
}

void UI_Offline::OnView()
{
    UIBase::OnView();
    Counter::AdButtonShow(advert.zumiPosition, advert.type);
    SetButtonsUsable(true);
    Reckon();
}

void UI_Offline::OnDisView()
{
    UIBase::OnDisView();
    // Has to come before the guide is asked for, since ShowGuide would otherwise put it off again.
    GameManager::Instance().canChangeOffline = true;
    GuideManager::Instance().ShowGuideAfterPopup();
}

void UI_Offline::Reckon()
{
    const GameManager& game = GameManager::Instance();
    earned = game.GetOfflineReward();
    PowerText->SetText(Utils::GetNumberString(earned));
    tvOffline->SetText(Word("离线时间") + Word("Main.Colon") + Utils::DurationString(game.getOfflineTime()));
}

void UI_Offline::SetButtonsUsable(bool usable)
{
    BtnPowerGet->SetInteractable(usable);
    BtnDoubleGet->SetInteractable(usable);
}

void UI_Offline::WatchAdvert()
{
    const auto watched = [this](bool rewarded) {
        // Whatever the advert's outcome, the buttons work again unless the reward has been
        // collected meanwhile.
        SetButtonsUsable(!isCollected);
        if (rewarded)
            Collect(2, "领取双倍奖励");
    };
    ADHelper::Request(advert, BtnDoubleGet, WhileAlive(this, watched));
}

void UI_Offline::Collect(int multiplier, const char* reason)
{
    // The first caller wins, so a reward taken plainly cannot be taken again when an advert ends.
    if (std::exchange(isCollected, true))
        return;
    SetButtonsUsable(false);
    // The amount is worked out now and kept in the grant: 500 earned and doubled gives 1000, shown
    // with 20 icons.
    const PendingGrant grant(
        [amount = earned * multiplier, reason] { GameManager::Instance().CollectOfflineReward(amount, {}, reason); });
    grant.Then(this, [this] { Close(true); });
    UI_RewardPanel::ShowRewardEffects(RewardObject::Power, PowerText->GetNode(),
                                      UIMgr::Find<UI_Main>()->powerNum->GetNode(), iconsPerReward * multiplier, grant);
}
