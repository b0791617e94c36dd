/*
 * Takes a dealt card from its flight through the tap that turns it. SetCardGiantId hides the front
 * edge on, PlayDrawCardAni flies the card in and allows taps when it lands, and the first tap asks
 * CardManager whether the giant shows as new, fills the front and starts the turn. The turn swaps
 * back for front half way and then lets the guide or the page show the next step. The flags
 * canClick, isTapped and isTurnover record how far the card has come.
 */
#include "game/cards/panels/UI_DrawCard.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_CardDetail.h"
#include "game/core/SoundMgr.h"
#include "game/guide/UI_Guide8_1.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(UI_CardBack);
REGISTER_COMPONENT(UI_CardFront);
REGISTER_COMPONENT(UI_DrawCard);

namespace {

constexpr float dealSeconds = 0.5f, halfTurnSeconds = 0.5f, pulseWaitTime = 1;
// At this angle a flat card has no visible width, so the back can be exchanged for the front
// without a jump.
constexpr Vec3 edgeOn{0, 90, 0};

// Rarity comes from the highest star the giant can reach, not from its current star.
CardRarity RarityOf(std::string_view giantId)
{
    return CardUtils::GetRarity(CardUtils::GetGiant(giantId).maxStar);
}

} // namespace

void UI_CardBack::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(card_btn);
    // A back may lack this node; PlayEffect and StopEffect then do nothing.
    OPTIONAL_FIELDS(unTurnover_ps);
}

void UI_CardBack::PlayEffect()
{
    if (unTurnover_ps)
        for (const Ref<Particles>& particles : unTurnover_ps->GetAllInChildren<Particles>())
            particles->Play();
}

// Destroys the particles instead of pausing them, so the glitter cannot be started again on this
// back.
void UI_CardBack::StopEffect()
{
    if (unTurnover_ps)
        unTurnover_ps->Destroy();
}

void UI_CardFront::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(card, mask_go, newGiantSign_go, card_btn, transPoint_txt, mask_cg, glow, glowColors);
}

void UI_CardFront::Refresh(const std::string& giantId, bool isNew)
{
    card->Show(giantId);
    // The list starts at R, so R takes entry 0; at() throws if the list is too short for the
    // rarity.
    glow->SetColor(glowColors.at(int(RarityOf(giantId)) - int(CardRarity::R)));
    transPoint_txt->SetText(std::to_string(CardUtils::GetTransGiantPoint(giantId)));
    mask_go->SetActive(!isNew);
    newGiantSign_go->SetActive(isNew);
    // A duplicate's front does not open the detail page.
    card_btn->SetEnabled(isNew);
    card_btn->onClick.Set(this, [giantId] { OnDrawCardButtonDown(giantId); });
}

void UI_CardFront::OnDrawCardButtonDown(const std::string& giantId)
{
    UIMgr::Open<UI_CardDetail>()->Refresh(giantId);
}

// Pulses the mask: the alpha rests for pulseWaitTime, moves to its other end, and rests again.
// Time is counted as one fixedStep per call, so with a step of 0.02 a full fade takes about 50
// calls.
void UI_CardFront::LateUpdate()
{
    if (!openFade)
        return;
    waitTimer += Time::fixedStep;
    if (waitTimer < pulseWaitTime)
        return;
    // clamp returns exactly 0 or 1 at the ends, which is what makes the equality test below work.
    mask_cg->alpha = std::clamp(mask_cg->alpha + (fadingIn ? Time::fixedStep : -Time::fixedStep), 0.0f, 1.0f);
    if (mask_cg->alpha == (fadingIn ? 1 : 0)) {
        fadingIn = !fadingIn;
        waitTimer = 0;
    }
}

void UI_DrawCard::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(front, back, startPos, endPos, effect_sr, effect_ssr, effect_sssr, fanfare);
}

void UI_DrawCard::OnCreate()
{
    back->card_btn->onClick.Add(this, &UI_DrawCard::OnBackTapped);
}

UI_Card& UI_DrawCard::Page() const
{
    return *GetNode().GetInParents<UI_Card>();
}

void UI_DrawCard::SetCardGiantId(const std::string& giantId)
{
    CurGiantId = giantId;
    // The front starts at -90 degrees and turns to 0, so it carries on in the direction in which
    // the back turned from 0 to 90.
    front->GetNode().SetLocalRotation(FromEuler(-edgeOn));
    front->SetActive(false);
}

// The card takes 0.5 seconds to reach startPos and 0.25 more to reach its own place. `index`
// selects that place, and one outside endPos throws. Taps count only after the landing.
void UI_DrawCard::PlayDrawCardAni(int index)
{
    TweenSequence::Create()
        .Append(Tween::Move(GetNode(), startPos->Position(), dealSeconds))
        .AppendCallback(this, [this] { front->openFade = true; })
        .Append(Tween::Move(GetNode(), endPos.at(index)->Position(), dealSeconds / 2))
        .SetOwner(this)
        .OnComplete(this, [this] { canClick = true; });
}

void UI_DrawCard::RefreshCard(const std::string& giantId, bool isNew)
{
    CurGiantId = giantId;
    isNewCard = isNew;
    front->Refresh(giantId, isNew);
    front->openFade = true;
}

void UI_DrawCard::OnBackTapped()
{
    // canClick is false during the flight, and isTapped, set below and not cleared here, limits
    // the back to one turn.
    if (!canClick || isTapped || Page().IsInTurnover())
        return;
    if (const auto guide = UI_Guide8_1::Running())
        guide->CloseHole();
    back->StopEffect();
    isTapped = true;
    // The answer must be known before the front is filled and before Turnover starts, since both
    // depend on it.
    isNewCard = CardManager::Instance().TurnCard(CurGiantId);
    front->Refresh(CurGiantId, isNewCard);
    StartRoutine(Turnover());
}

void UI_DrawCard::PlayRarityEffect()
{
    switch (RarityOf(CurGiantId)) {
    case CardRarity::SSSR:
        effect_sssr->Play();
        SoundMgr::Instance().PlaySound("card_SSSR_open");
        break;
    case CardRarity::SSR:
        effect_ssr->Play();
        SoundMgr::Instance().PlaySound("card_SSR_open");
        break;
    case CardRarity::SR: effect_sr->Play(); break;
    default: break;
    }
}

Routine UI_DrawCard::Turnover()
{
    PlayRarityEffect();
    // A duplicate keeps canClick through the turn; a new giant's card gets it back only when its
    // front is fully shown.
    canClick = !isNewCard;
    co_await Tween::Rotate(back->GetNode(), edgeOn, halfTurnSeconds).SetEase(Ease::Linear).UntilEnded();
    back->SetActive(false);
    front->SetActive(true);
    fanfare->SetActive(RarityOf(CurGiantId) == CardRarity::SSSR);
    co_await Tween::Rotate(front->GetNode(), Vec3(0), halfTurnSeconds).SetEase(Ease::Linear).UntilEnded();
    // Set before the page is asked whether all cards are turned, so that this card can count among
    // them.
    isTurnover = canClick = true;

    const Ref<UI_Guide8_1> guide = UI_Guide8_1::Running();
    // While cards remain, only a running guide reacts. After the last one, the page shows its
    // finish UI if the guide runs and its redraw UI if not.
    if (!Page().IsAllTurnover()) {
        if (guide)
            guide->PointAtNextCard();
    } else if (guide) {
        Page().ShowFinishDrawUI();
        guide->ShowFinishDrawButtonGuide();
    } else {
        Page().ShowReDrawUI();
    }
    if (isNewCard)
        UI_CardFront::OnDrawCardButtonDown(CurGiantId);
}
