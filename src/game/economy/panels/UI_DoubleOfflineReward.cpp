#include "game/economy/panels/UI_DoubleOfflineReward.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/ui/TipManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_DoubleOfflineReward);

namespace {

constexpr const char* advertButton = "多倍奖励_重新领取双倍离线奖励";
constexpr int advertKind = 3;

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
    Counter::AdButtonShow(advertButton, advertKind);
}

void UI_DoubleOfflineReward::WatchAdvert()
{
    Counter::AdButtonClick(advertButton, advertKind);
    if (!ADHelper::Instance().couldShowReward())
        return TipManager::Instance().ShowNotification(Word("广告加载中"));

    claim_btn->SetInteractable(false);
    const auto watched = [this](bool rewarded) {
        claim_btn->SetInteractable(!rewarded);
        if (rewarded)
            Collect();
    };
    ADHelper::Instance().showReward("doubleOfflineReward", WhileAlive(this, watched), advertButton, advertKind);
}

void UI_DoubleOfflineReward::Collect()
{
    SoundMgr::Instance().PlaySound("Coin");
    const PendingGrant grant([amount = DoubledReward()] {
        PlayerData::Get().offlineDoubleRewardBeginTime = "0";
        GameManager::Instance().GetPower(amount, {}, "重新领取双倍离线奖励");
    });
    grant.Then(this, [this] { Close(false); });
    GameManager::Instance().ShowAwardEffect(claim_btn->GetNode().Position(),
                                            UIMgr::Find<UI_Main>()->powerNum->GetNode().Position(), GetNode(),
                                            "Prefabs/UI/UI_Coin", 1, 10, grant, 0.7f, true);
}
