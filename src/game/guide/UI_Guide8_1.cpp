/*
 * Leads the player through the giants' hub: a draw of five cards, turning them over, the list of
 * owned giants, one giant's upgrade button and the group page. Most steps copy a real button and
 * point at the copy; its press drops the copy, calls the real panel and starts the next step. The
 * dealt cards are the exception: they are not copied, and the mask's hole and `finger_go` lead
 * from one to the next while `turnoverCardIndex` keeps the place. The draw is left out when
 * `isFirstMultDraw` is false and the list when no giant is owned; these paths meet again in
 * ShowGiantGroupGuide.
 */
#include "game/guide/UI_Guide8_1.h"

#include "engine/ui/Button.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_DrawCard.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/cards/panels/UI_GiantDetail.h"
#include "game/cards/panels/UI_GiantItem.h"
#include "game/cards/panels/UI_GiantList.h"
#include "game/core/Counter.h"
#include "game/data/CardData.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/HollowOutMask.h"
#include "game/ui/effects/LoopingEffects.h"
#include "game/ui/effects/UI_2DEffect.h"

REGISTER_COMPONENT(UI_Guide8_1);

namespace {

constexpr float settleSeconds = 0.2f;
constexpr int dealtCards = 5;

// Passes over hidden cells and cells without a UI_GiantItem. An empty result sends ShowGiantItem
// straight on to the group page.
Ref<UI_GiantItem> FirstOwnedCell(const UI_GiantList& list)
{
    const Node& cells = *list.ownGiantList_Content;
    for (int i = 0; i < cells.ChildCount(); ++i)
        if (const Node& cell = cells.Child(i); cell.IsActive())
            if (const Ref<UI_GiantItem> item = cell.Get<UI_GiantItem>())
                return item;
    return nullptr;
}

} // namespace

void UI_Guide8_1::Fields(FieldList& fields)
{
    GuidePanel::Fields(fields);
    FIELDS(finger_go);
}

void UI_Guide8_1::OnCreate()
{
    GuidePanel::OnCreate();
    finger_go->SetActive(false);
    Counter::ShowGuide(12, "伟人引导");
}

// A hidden hub counts as gone, here and in CardPage, which builds on this.
Ref<UI_Giant> UI_Guide8_1::Hub()
{
    const Ref<UI_Giant> hub = UIMgr::Find<UI_Giant>();
    return hub && hub->IsActive() ? hub : nullptr;
}

// The guide is already abandoned when this returns nothing, so callers just return.
Ref<UI_Giant> UI_Guide8_1::HubOrAbandon()
{
    const Ref<UI_Giant> hub = Hub();
    if (!hub)
        Abandon("the giants' hub is gone");
    return hub;
}

Ref<UI_Card> UI_Guide8_1::CardPage()
{
    const Ref<UI_Giant> hub = Hub();
    return hub ? hub->card : nullptr;
}

void UI_Guide8_1::OnStart()
{
    StartRoutine(Begin());
}

Routine UI_Guide8_1::Begin()
{
    co_await Seconds(settleSeconds);
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!main) {
        Abandon("the main screen is missing");
        co_return;
    }
    giant_btn = Copy(main->giant_btn->GetNode());
    OnPress(*giant_btn, [this] { OnGiantButtonDown(); });
    PointAt(*giant_btn);
    Say("Guide8_1-1", {-200, 420}, HintStyle::FlyIn);
}

void UI_Guide8_1::OnGiantButtonDown()
{
    PassOn(giant_btn, [] { UIMgr::Find<UI_Main>()->OnCardButtonDown(); });
    StartRoutine(AfterHubOpened());
}

Routine UI_Guide8_1::AfterHubOpened()
{
    const Ref<UI_Card> page = CardPage();
    if (!page) {
        Abandon("the giants' hub did not open");
        co_return;
    }
    // With no first draw to teach, the guide waits for the hub to settle and goes on with the
    // list.
    if (!CardData::Get().isFirstMultDraw) {
        co_await Seconds(settleSeconds);
        ShowGiantListGuide();
        co_return;
    }
    // The box around the button is copied, and the button is then looked up inside the copy by the
    // real one's name, so that the press handler lands on the copy and not on the real button.
    multDraw_go = Copy(*page->multDraw_btn->GetNode().Parent());
    Node& button = Part(*multDraw_go, page->multDraw_btn->GetNode().name);
    OnPress(button, [this] { OnMultDrawButtonDown(); });
    // A little above the button's middle, so that the finger fits below it and points up rather than down over the
    // box's title.
    PointAt(button, {0, 12});
    Say("Guide8_1-2", {-200, 388}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide8_1::OnMultDrawButtonDown()
{
    Drop(multDraw_go);
    HidePointers();
    const Ref<UI_Card> page = CardPage();
    const Ref<UI_Main> main = UIMgr::Find<UI_Main>();
    if (!page || !main) {
        Abandon("the draw page is missing");
        return;
    }
    // Under the draw effect, which goes to the top as it starts.
    GetNode().SetSiblingIndex(GetNode().Parent()->ChildCount() - 2);
    UI_2DEffect& effect = *main->drawcardEffect;
    // Events left from an earlier draw are cleared first. The new one is registered before the
    // draw is started, so that the last frame cannot pass unheard; with 60 frames it is frame 59.
    effect.ClearFrameEvents();
    effect.RegisterFrameEvent(effect.TotalFrameCount - 1, this, [this](int) { ShowCards(); });
    page->OnMultDrawButtonDown();
    // PointAtNextCard has a fixed step for each card up to the fifth, so any other number ends the
    // guide. The frame event is taken back first, or ShowCards would still run after the guide was
    // abandoned.
    if (std::ssize(page->tempDrawCardList) != dealtCards) {
        effect.ClearFrameEvents();
        Abandon("the draw dealt no five cards");
    }
}

void UI_Guide8_1::ShowCards()
{
    // The player now taps the real cards, which lie under this panel, so it must stop blocking
    // taps.
    SetBlocking(false);
    Raise();
    turnoverCardIndex = 0;
    PointAtCard(0);
    SayAt(GetNode(), "Guide8_1-3", cardHintOffset, HintStyle::Placed);
}

void UI_Guide8_1::PointAtCard(int index)
{
    const Ref<UI_Card> page = CardPage();
    if (!page || index >= std::ssize(page->tempDrawCardList)) {
        Abandon("the dealt card is missing");
        return;
    }
    // The card's own picture, without the glow around it.
    Node& back = page->tempDrawCardList[index]->back->card_btn->GetNode();
    ShowHole(&back);
    finger_go->SetActive(false);
    finger_go->SetPosition(back.Position());
    // The hand reaches out to the right of its tip: on a card of the right column it is mirrored and taps the card's
    // left half, so that it stays on the screen.
    const auto place = GetNode().ToLocal(back.Position());
    // On a panel 1080 wide and centred on x 0 the limit is 270: a card at 300 gets the mirrored
    // hand and the negated x offset, one at 0 the plain hand. If the position cannot be converted,
    // the hand stays plain.
    const bool rightColumn = place && place->x > GetNode().LocalRect().Center().x + GetNode().Size().x / 4;
    finger_go->SetScale(Vec3(rightColumn ? -1.0f : 1.0f, 1, 1));
    const Vec2 offset{rightColumn ? -cardFingerOffset.x : cardFingerOffset.x, cardFingerOffset.y};
    finger_go->SetAnchoredPosition(finger_go->AnchoredPosition() + offset);
    finger_go->SetAsLastSibling();
    finger_go->SetActive(true);
    // Switched off and on again so that the effect is enabled anew after the finger has its new
    // place and scale.
    if (const Ref<UI_Punch> punch = finger_go->Get<UI_Punch>()) {
        punch->SetEnabled(false);
        punch->SetEnabled(true);
    }
    // The hint stays above the mask.
    hint->SetAsLastSibling();
}

// Takes away the hole and the finger but leaves the hint and the card count as they are.
void UI_Guide8_1::CloseHole()
{
    hollowout->SetTarget(nullptr);
    finger_go->SetActive(false);
}

void UI_Guide8_1::PointAtNextCard()
{
    // The count goes up before the chosen step runs: the first call takes case 0 and enters
    // TurnoverCard2 with the count already at 1. The fourth call enters TurnoverCard5, and later
    // ones do nothing.
    switch (turnoverCardIndex++) {
    case 0: TurnoverCard2(); break;
    case 1: TurnoverCard3(); break;
    case 2: TurnoverCard4(); break;
    case 3: TurnoverCard5(); break;
    default: break;
    }
}

void UI_Guide8_1::ShowFinishDrawButtonGuide()
{
    const Ref<UI_Card> page = CardPage();
    finger_go->SetActive(false);
    HideHole();
    HidePointers();
    Raise();
    if (!page) {
        Abandon("the draw page is missing");
        return;
    }
    if (page->finish_img->IsActiveInHierarchy())
        finishDraw_img = Copy(*page->finish_img);
    finishDraw_btn = Copy(page->finish_btn->GetNode());
    OnPress(*finishDraw_btn, [this] { OnFinishDrawButtonDown(); });
    PointAt(*finishDraw_btn);
    // Above the dealt cards: between them and the button there is no room on a short screen, and the cards'
    // names are what the player wants to read now.
    const Ref<UI_DrawCard> firstCard = page->tempDrawCardList.empty() ? nullptr : page->tempDrawCardList.front();
    const Node* card = firstCard ? &firstCard->GetNode() : nullptr;
    // The card's top edge goes through world space into this panel's space, because the hint's
    // offset is measured from the panel's own position. With the edge at y 300 and the panel at y
    // 0, the hint is placed at 300 + `aboveCards`. Without a card, or if a conversion fails, the
    // fixed offset below is used.
    const auto cardsTop = card ? GetNode().ToLocal(card->ToWorld(Vec3(0, card->LocalRect().max.y, 0))) : std::nullopt;
    const auto middle = GetNode().ToLocal(GetNode().Position());
    if (cardsTop && middle)
        SayAt(GetNode(), "Guide8_1-4", {0, cardsTop->y - middle->y + aboveCards}, HintStyle::Placed,
              [this] { RestartTapping(); });
    else
        Say("Guide8_1-4", {0, 150}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide8_1::OnFinishDrawButtonDown()
{
    Drop(finishDraw_btn);
    Drop(finishDraw_img);
    HidePointers();
    // If the hub has gone there is no page to finish, and ShowGiantListGuide then abandons the
    // guide.
    if (const Ref<UI_Card> page = CardPage())
        page->OnFinishButtonDown();
    ShowGiantListGuide();
}

void UI_Guide8_1::ShowGiantListGuide()
{
    HidePointers();
    Raise();
    const Ref<UI_Giant> hub = HubOrAbandon();
    if (!hub)
        return;
    // A draw cut short by the end of the game leaves no giant to show in the list.
    if (CardData::Get().giant.empty()) {
        ShowGiantGroupGuide();
        return;
    }
    giantList_btn = Copy(hub->giantList_btn->GetNode());
    OnPress(*giantList_btn, [this] { OnGiantListButtonDown(); });
    PointAt(*giantList_btn);
    Say("Guide8_1-5", {0, -330}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide8_1::OnGiantListButtonDown()
{
    const Ref<UI_Giant> hub = HubOrAbandon();
    if (!hub)
        return;
    PassOn(giantList_btn, [&hub] { hub->OnGiantListButtonDown(); });
    StartRoutine(ShowGiantItem());
}

Routine UI_Guide8_1::ShowGiantItem()
{
    // The list was opened just before this, and its cells are looked up only after it has had time
    // to settle.
    co_await Seconds(settleSeconds);
    const Ref<UI_Giant> hub = Hub();
    const Ref<UI_GiantItem> first = hub ? FirstOwnedCell(*hub->giantList) : nullptr;
    if (!first) {
        ShowGiantGroupGuide();
        co_return;
    }
    giantItem_btn = Copy(first->giant_btn->GetNode());
    // The cell is tested again at the press, as it may have gone since it was copied. Its giant's
    // id is also read only then, so the giant opened is the one the cell holds at that moment.
    OnPress(*giantItem_btn, [this, cell = first] {
        if (cell)
            OnGiantItemButtonDown(cell->CurGiantId);
        else
            ShowGiantGroupGuide();
    });
    PointAt(*giantItem_btn);
    Say("Guide8_1-6", {200, 230}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide8_1::OnGiantItemButtonDown(const std::string& giantId)
{
    // `giantId` refers to the cell's own field and is captured by reference, so the call has to
    // run before PassOn returns.
    PassOn(giantItem_btn, [&giantId] { UI_GiantItem::OnGiantButtonDown(giantId); });
    StartRoutine(ShowUpgrade());
}

Routine UI_Guide8_1::ShowUpgrade()
{
    co_await Seconds(settleSeconds);
    const Ref<UI_Giant> hub = HubOrAbandon();
    if (!hub)
        co_return;
    const UI_GiantDetail& detail = *hub->giantList->giantDetailPage->Get<UI_GiantDetail>();
    upgrade_btn = Copy(detail.upgrade_btn->GetNode());
    // The button is only pointed out: a tap on the copy must not act as an upgrade, and the step
    // ends through AwaitReading instead.
    upgrade_btn->Get<Button>()->SetEnabled(false);
    PointAt(*upgrade_btn);
    // Over the giant's name and saying, above the effects that it speaks of.
    Say("Guide8_1-7", {0, 525}, HintStyle::SlowPlaced, [this] {
        canSkip1 = true;
        RestartTapping();
    });
    // With a single handler, a press after the hint is typed and the end of the reading time both
    // lead to the same step.
    AwaitReading(canSkip1, [this] { ShowCloseButton(); });
}

void UI_Guide8_1::ShowCloseButton()
{
    Drop(upgrade_btn);
    HidePointers();
    const Ref<UI_Giant> hub = HubOrAbandon();
    if (!hub)
        return;
    const UI_GiantDetail& detail = *hub->giantList->giantDetailPage->Get<UI_GiantDetail>();
    close_btn = Copy(detail.close_btn->GetNode());
    OnPress(*close_btn, [this] { OnCloseButtonDown(); });
    PointAt(*close_btn);
}

void UI_Guide8_1::OnCloseButtonDown()
{
    Drop(close_btn);
    HidePointers();
    // With the hub gone there is nothing to close, and the next step abandons the guide.
    if (const Ref<UI_Giant> hub = Hub())
        hub->giantList->giantDetailPage->Get<UI_GiantDetail>()->OnCloseButtonDown();
    ShowGiantGroupGuide();
}

// Reached after the giant's details are closed, and also from the list steps when they find no
// giant to show. It therefore clears the pointers and raises the panel itself.
void UI_Guide8_1::ShowGiantGroupGuide()
{
    HidePointers();
    Raise();
    const Ref<UI_Giant> hub = HubOrAbandon();
    if (!hub)
        return;
    giantGroup_btn = Copy(hub->giantGroup_btn->GetNode());
    OnPress(*giantGroup_btn, [this] { ShowFinalGuide(); });
    PointAt(*giantGroup_btn);
    Say("Guide8_1-8", {0, -330}, HintStyle::Placed, [this] { RestartTapping(); });
}

void UI_Guide8_1::ShowFinalGuide()
{
    Drop(giantGroup_btn);
    HidePointers();
    if (const Ref<UI_Giant> hub = Hub())
        hub->OnGiantGroupButtonDown();
    // Raised after the group page is opened, so that the last hint lies over that page. This step
    // has no copy and no pointer, just the hint.
    Raise();
    SayAt(GetNode(), "Guide8_1-9", {0, 0}, HintStyle::SlowPlaced, [this] {
        canSkip2 = true;
        RestartTapping();
    });
    AwaitReading(canSkip2, [this] { FinishGiantGuide(); });
}

void UI_Guide8_1::FinishGiantGuide()
{
    EndGuide();
}
