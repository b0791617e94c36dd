/*
 * Fills a popup with one giant's card, description and effect, and plays the sound of its rarity.
 * Present does the filling alone and is static, so that another page can show the same content in
 * its own widgets; Refresh adds the sound and the save.
 */
#include "game/cards/panels/UI_CardDetail.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/core/SoundMgr.h"
#include "game/data/CardData.h"
#include "game/economy/GameManager.h"
#include "game/ui/LocalizationtText.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_CardDetail);

namespace {

void Announce(CardRarity rarity)
{
    // The flag is taken by reference, so the change lands in CardData itself. A rarity without a
    // case here changes no flag and plays nothing.
    const auto announce = [](bool& isFirst, std::string_view sound) {
        isFirst = false;
        SoundMgr::Instance().PlayCardSound(sound);
    };
    CardData& cards = CardData::Get();
    switch (rarity) {
    case CardRarity::SR: announce(cards.firstDrawSR, "card_SR"); break;
    case CardRarity::SSR: announce(cards.firstDrawSSR, "card_SSR"); break;
    case CardRarity::SSSR: announce(cards.firstDrawSSSR, "card_SSSR"); break;
    default: break;
    }
}

} // namespace

void UI_CardDetail::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(card, des_txt, effectName_txt, effectDes_txt, close_btn);
}

void UI_CardDetail::OnCreate()
{
    close_btn->onClick.Add(this, &UI_CardDetail::OnCloseButtonDown);
}

void UI_CardDetail::OnEnable()
{
    // Runs each time the popup is enabled, not only when it is created.
    EffectExtension::ZoomEffect_Bounce(GetNode().Child(0), 0.1f);
}

void UI_CardDetail::Present(const std::string& giantId, GiantCard& card, Text& des, Text& effectName, Text& effectDes)
{
    const GiantConfig& giant = CardUtils::GetGiant(giantId);
    // The initial stars serve both the card and the effect text below, so the numbers described
    // match the stars shown, whatever star the player's own copy has.
    card.Show(giantId, giant.initStar);
    des.SetText(fmt::format("“{}”", giant.GetDes()));
    BindWord(effectName, giant.giantEffectName_localizationId);
    effectDes.SetText(CardUtils::GetEffectDes(giant.effectId, giant.initStar, giant.fixedCoe, false));
}

void UI_CardDetail::Refresh(const std::string& giantId)
{
    Present(giantId, *card, *des_txt, *effectName_txt, *effectDes_txt);
    Announce(CardUtils::GetRarity(CardUtils::GetGiant(giantId).maxStar));
    // Announce may have changed a first-draw flag, which would be lost without this.
    GameManager::Save();
}

void UI_CardDetail::OnCloseButtonDown()
{
    UIMgr::Instance().DisposeUI("UI_CardDetail");
}
