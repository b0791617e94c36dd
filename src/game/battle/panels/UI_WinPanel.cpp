/*
 * Shows the reward of a won battle, pays it once and leaves the battle. The war level decides
 * whether an advert stands before the payment, and the A/B setting decides the amount and what the
 * second button gives. OnEnable fills the panel from the same helpers that the claim handlers pay
 * by. Both handlers end in PayAndLeave, directly or from the advert's callback.
 */
#include "game/battle/panels/UI_WinPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/cards/CardManager.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/data/WarData.h"
#include "game/economy/GameManager.h"

REGISTER_COMPONENT(UI_WinPanel);

namespace {

constexpr AdPlacement advert = AdPlacements::battleWin;
constexpr int firstAdvertLevel = 3, advertAward = 30;

bool NeedsAdvert()
{
    return WarData::Get().curWarLevel >= firstAdvertLevel;
}

// Variant A offers half without the advert; the other offers nothing.
bool OffersHalf()
{
    return GameManager::Instance().win_diamond_abConfig == GameManager::WIN_DIAMOND_A;
}

int Award()
{
    // From level 3 on, the variant without the half offer promises the fixed 30; every other case
    // uses the configured amount.
    return NeedsAdvert() && !OffersHalf() ? advertAward : Config::Get().awardDiamond;
}

} // namespace

void UI_WinPanel::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(claim_btn1, claim_btn2, diamond_txt, Ad_img);
}

int UI_WinPanel::GetAdditionDiamond()
{
    return CardManager::Instance().WholeTotal(EffectType::BattleReward);
}

void UI_WinPanel::OnCreate()
{
    claim_btn1->onClick.Add(this, &UI_WinPanel::OnClaimButton1);
    claim_btn2->onClick.Add(this, &UI_WinPanel::OnClaimButton2);
}

void UI_WinPanel::OnEnable()
{
    Counter::AdButtonShow(advert.zumiPosition, advert.type);
    Ad_img->SetActive(NeedsAdvert());
    claim_btn2->SetActive(NeedsAdvert());
    claim_btn2->GetNode().GetInChildren<Text>()->SetText(Word(OffersHalf() ? "领取一半" : "放弃"));
    const int bonus = GetAdditionDiamond();
    diamond_txt->SetText(bonus == 0 ? fmt::format("+{}", Award())
                                    : fmt::format("+{}<color=#FF0000>(+{})</color>", Award(), bonus));
}

void UI_WinPanel::SetButtonsUsable(bool usable)
{
    claim_btn1->SetInteractable(usable);
    claim_btn2->SetInteractable(usable);
}

void UI_WinPanel::OnClaimButton1()
{
    if (!NeedsAdvert()) {
        PayAndLeave(Award(), 0, GetAdditionDiamond());
        return;
    }
    const auto watched = [this](bool rewarded) {
        SetButtonsUsable(true);
        // An award of 30 is paid as 15 and 15, to book the advert's share under its own reason.
        // Without a reward nothing is paid and the buttons stay open for another try.
        if (rewarded)
            PayAndLeave(Award() / 2, Award() / 2, GetAdditionDiamond());
    };
    // Locked before the request, so that a callback arriving before it returns is not overruled by
    // a late lock.
    SetButtonsUsable(false);
    if (!ADHelper::Request(advert, nullptr, WhileAlive(this, watched)))
        SetButtonsUsable(true);
}

void UI_WinPanel::OnClaimButton2()
{
    // The bonus is halved too: an award of 20 with a bonus of 7 pays 10 and 3.
    if (OffersHalf())
        PayAndLeave(Award() / 2, 0, GetAdditionDiamond() / 2);
    else
        PayAndLeave(0, 0, 0);
}

void UI_WinPanel::PayAndLeave(int award, int forAdvert, int bonus)
{
    // The flag is set before anything is paid, so a second claim neither pays nor leaves again.
    if (std::exchange(isPaid, true))
        return;
    for (const auto& [amount, reason] : {std::pair(award, "钻石获取_关卡"), std::pair(forAdvert, "钻石获取_关卡广告"),
                                         std::pair(bonus, "钻石获取_关卡伟人加成")})
        if (amount != 0)
            PlayerData::Get().GainDiaond(amount, reason);
    BattleManager::Instance().ExitBattleScene(true, true);
}
