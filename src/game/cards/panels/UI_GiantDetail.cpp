/*
 * Shows one giant with its present effect and, below the maximum star, the effect and price of the
 * next, and buys that star. Refresh sets curGiantId and curStar, on which the price, the purchase
 * and the star animation rely, so it has to run before the upgrade button is used. A successful
 * purchase redraws this page, plays the effects and then rebuilds the giant list.
 */
#include "game/cards/panels/UI_GiantDetail.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/cards/panels/UI_GiantList.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/CardData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(UI_GiantDetail);

namespace {

// Both info frames need children with these two names and a StarRow somewhere below them.
void ShowEffect(const Node& frame, const GiantConfig& giant, int star, bool useRedFont)
{
    frame.Find("effectName_txt")->Get<Text>()->SetText(giant.GetGiantEffectName());
    frame.Find("effectDes_txt")
        ->Get<Text>()
        ->SetText(CardUtils::GetEffectDes(giant.effectId, star, giant.fixedCoe, useRedFont));
    frame.GetInChildren<StarRow>()->Show(star, giant.maxStar);
}

} // namespace

void UI_GiantDetail::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(Frame, arrow, curEffectInfoFrame, nextEffectInfoFrame, card, des_txt, needGiantPoint_txt, close_btn,
           upgrade_btn, effect_sr, effect_ssr, effect_sssr);
}

void UI_GiantDetail::OnCreate()
{
    close_btn->onClick.Add(this, &UI_GiantDetail::OnCloseButtonDown);
    upgrade_btn->onClick.Add(this, &UI_GiantDetail::OnUpgradeButtonDown);
}

void UI_GiantDetail::OnEnable()
{
    EffectExtension::ZoomEffect_Bounce(Frame, 0.1f);
}

// The page does not record which effect was played, so all three are stopped when it is hidden.
void UI_GiantDetail::OnDisable()
{
    for (const Ref<UI_2DEffect>& effect : {effect_sr, effect_ssr, effect_sssr})
        effect->Stop();
}

void UI_GiantDetail::Refresh(const std::string& giantId)
{
    curGiantId = giantId;
    curStar = CardUtils::GetStar(giantId);
    const GiantConfig& giant = CardUtils::GetGiant(giantId);
    card->Show(giantId, curStar);
    des_txt->SetText(fmt::format("“{}”", giant.GetDes()));

    const bool atMaxStar = CardUtils::ReachMaxStar(giantId);
    ShowEffect(*curEffectInfoFrame, giant, curStar, false);
    arrow->SetActive(!atMaxStar);
    nextEffectInfoFrame->SetActive(!atMaxStar);
    // A giant at star 2 of 5 shows star 2 here and star 3 in the next frame, whose numbers use the
    // red font. At the maximum the hidden frame keeps its old text.
    if (!atMaxStar)
        ShowEffect(*nextEffectInfoFrame, giant, curStar + 1, true);
    RefreshPrice(atMaxStar);
}

void UI_GiantDetail::RefreshPrice(bool atMaxStar)
{
    const bool affordable = CardUtils::CanUpgrade(curGiantId);
    // Only the maximum star disables the button. With too few points it stays tappable, so that
    // the tap can tell the player how to get more.
    upgrade_btn->SetInteractable(!atMaxStar);
    upgrade_btn->GetNode().Find("RedPoint_img")->SetActive(affordable);
    // With 30 points and a price of 50 this gives 30/50, the 30 in red; it turns black once
    // CanUpgrade holds.
    const std::string points = fmt::format("<color={}>{}</color>/{}", affordable ? "black" : "red",
                                           CardData::Get().giantPoint, CardUtils::GetUpgradePoint(curGiantId));
    needGiantPoint_txt->SetText(atMaxStar ? Word("已达到最高星级") : Word("GiantList.Points", Word("伟兔点"), points));
}

void UI_GiantDetail::OnUpgradeButtonDown()
{
    // A shortage ends here with a popup, before the button's bounce and the purchase.
    if (!CardUtils::GiantPointEnough(curGiantId)) {
        Utils::ShowPopups(Word("伟兔点不足可通过祭祀或竞技场获得"), 2, false);
        return;
    }
    EffectExtension::ZoomEffect_Twice(&upgrade_btn->GetNode(), 1.1f, 0.9f, 0.1f);
    Upgrade();
}

void UI_GiantDetail::Upgrade()
{
    // UpgradeStar can still refuse, and then the page and the list stay as they are.
    if (!CardManager::Instance().UpgradeStar(curGiantId))
        return;
    // Has to come before the effects: it sets curStar to the star just bought, and
    // PlayUpgradeEffects picks the star to animate by it.
    Refresh(curGiantId);
    PlayUpgradeEffects();
    // The list shows the point total and each giant's stars and red point, which the purchase can
    // change.
    UIMgr::Find<UI_Giant>()->giantList->Refresh();
}

void UI_GiantDetail::PlayUpgradeEffects()
{
    SoundMgr::Instance().PlaySound("LevelUp");
    // A giant of rarity R has no effect of its own and gets only the sound and the star animation.
    switch (CardUtils::GetRarity(CardUtils::GetGiant(curGiantId).maxStar)) {
    case CardRarity::SR: effect_sr->Play(); break;
    case CardRarity::SSR: effect_ssr->Play(); break;
    case CardRarity::SSSR: effect_sssr->Play(); break;
    default: break;
    }

    // The new star is stamped onto the card.
    Node& star = card->starFrame->Star(curStar);
    // Set before the tween starts, so that the star shrinks from ten times its size to normal in
    // half a second.
    star.SetScale(Vec3(10));
    Tween::Scale(&star, 1, 0.5f).SetEase(Ease::Linear);
}
