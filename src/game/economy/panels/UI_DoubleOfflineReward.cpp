/*
 * Shows twice the stored offline reward and pays it out after a rewarded advert. WatchAdvert leads
 * to Collect, which wraps the payment in a PendingGrant and hands that to the coin effect. The
 * panel closes through the same grant, so it stays open until the payment is made.
 */
#include "game/economy/panels/UI_DoubleOfflineReward.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_DoubleOfflineReward);

namespace {

constexpr AdPlacement advert = AdPlacements::doubleOfflineAgain;

// Worked out from the saved text at each call, once for the display and again for the payment. A
// saved 1500 gives 3000; with nothing saved the result is a default BigNumber.
BigNumber DoubledReward()
{
    const std::string& stored = PlayerData::Get().offlineDoubleReward;
    return stored.empty() ? BigNumber() : BigNumber::Parse(stored) * 2;
}

} // namespace

void UI_DoubleOfflineReward::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(claim_btn, close_btn, coin_txt, Frame);
}

void UI_DoubleOfflineReward::OnCreate()
{
    claim_btn->onClick.Add(this, &UI_DoubleOfflineReward::WatchAdvert);
    close_btn->onClick.Add(this, [this] { Close(false); });
}

void UI_DoubleOfflineReward::OnView()
{
    UIBase::OnView();
    EffectExtension::ZoomEffect_Bounce(Frame, 0.1f);
    coin_txt->SetText(Utils::GetNumberString(DoubledReward()));
    claim_btn->SetInteractable(true);
    Counter::AdButtonShow(advert.zumiPosition, advert.type);
}

void UI_DoubleOfflineReward::WatchAdvert()
{
    const auto watched = [this](bool rewarded) {
        if (rewarded)
            Collect();
    };
    ADHelper::Request(advert, claim_btn, WhileAlive(this, watched));
}

void UI_DoubleOfflineReward::Collect()
{
    // Stops a second claim while the coins fly. OnView makes the button usable again.
    claim_btn->SetInteractable(false);
    SoundMgr::Instance().PlaySound("Coin");
    // The amount is fixed when the grant is made, so a later change to the saved reward does not
    // alter it. The begin time is reset together with the payment, not ahead of it.
    const PendingGrant grant([amount = DoubledReward()] {
        PlayerData::Get().offlineDoubleRewardBeginTime = std::string("0");
        GameManager::Instance().GetPower(amount, {}, "重新领取双倍离线奖励");
    });
    grant.Then(this, [this] { Close(false); });
    GameManager::Instance().ShowAwardEffect(claim_btn->GetNode().Position(),
                                            UIMgr::Find<UI_Main>()->powerNum->GetNode().Position(), GetNode(),
                                            "Prefabs/UI/UI_Coin", 1, 10, grant, 0.7f, true);
}
