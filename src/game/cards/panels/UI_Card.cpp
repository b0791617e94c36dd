/*
 * Runs a draw from its price to the cards that are kept. An advert or diamonds lead to Deal, which
 * hands out the cards; the player may then redraw, switch between the results dealt so far, or
 * finish, and CloseDraw resets the page. inDraw bars a second deal meanwhile, and awaitsAdvert
 * locks the buttons while an advert is pending. Whenever the shown cards are replaced, what they
 * gave must be taken back before the next ones are gained.
 */
#include "game/cards/panels/UI_Card.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/GiantDraw.h"
#include "game/cards/panels/UI_DrawCard.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/core/ADHelper.h"
#include "game/core/Counter.h"
#include "game/core/PendingGrant.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/guide/GuideManager.h"

#include <algorithm>

REGISTER_COMPONENT(UI_Card);

namespace {

constexpr int advertGiantPoints = 20;
constexpr int middlePlace = 2;

} // namespace

void UI_Card::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(singleDraw_btn, multDraw_btn, addGiantPoint_btn, reDraw_btn, finish_btn, cheat_btn, resultButtons);
    FIELDS(singleDrawInfo_txt, multDrawNeedDiamond_txt, addGiantPoint_txt, diamond_txt, giantPoint_txt);
    FIELDS(singleDrawSign_txt, multDrawSign_txt, singleDraw_go, multDraw_go, finish_img, summoners);
    FIELDS(finishDrawConfirmPage, Confirm_btn, Dismiss_btn, Show_toggle, drawCard, iniPos, allCardParent, result_trans);
}

void UI_Card::OnCreate()
{
    singleDraw_btn->onClick.Add(this, &UI_Card::OnSingleDrawButtonDown_Ad);
    multDraw_btn->onClick.Add(this, &UI_Card::OnMultDrawButtonDown);
    addGiantPoint_btn->onClick.Add(this, &UI_Card::OnAddGiantPointButtonDown);
    reDraw_btn->onClick.Add(this, &UI_Card::OnReDrawButtonDown);
    finish_btn->onClick.Add(this, &UI_Card::OnFinishButtonDown);
    cheat_btn->onClick.Add(this, &UI_Card::OnCheatButtonDown);
    // Each handler copies its own number, counted from 1 as OnSelectResultButtonDown expects.
    for (int result = 1; const Ref<Button>& button : resultButtons)
        button->onClick.Add(this, [this, result = result++] { OnSelectResultButtonDown(result); });

    Dismiss_btn->onClick.Add(this, [this] { finishDrawConfirmPage->SetActive(false); });
    Confirm_btn->onClick.Add(this, [this] {
        // Confirming only notes that the warning was seen: the draw ends with the next press of
        // finish. The note lasts until CloseDraw, while the toggle's choice is saved for later
        // draws too.
        isShowFinishDrawConfirmPage = true;
        CardData::Get().showFinishDrawConfirmPage = !Show_toggle->IsOn();
        GameManager::Save();
        finishDrawConfirmPage->SetActive(false);
    });
    Application::OnQuit().Add(this, &UI_Card::Leave);
}

void UI_Card::AfterAdvert(const AdPlacement& placement, Action earned)
{
    // Set before the request, so that a finish that runs within it can clear the flag without
    // having it set again afterwards.
    awaitsAdvert = true;
    const auto finish = [page = Ref(this), earned](bool isEarned) {
        if (page)
            page->awaitsAdvert = false;
        // Runs even when the page is gone, so an action that needs the page must guard itself, as
        // those wrapped in WhileAlive do.
        if (isEarned)
            earned();
    };
    // A refused request must unlock the buttons here, or they would stay locked.
    if (!ADHelper::Request(placement, nullptr, finish))
        awaitsAdvert = false;
}

void UI_Card::OnSingleDrawButtonDown_Ad()
{
    AfterAdvert(AdPlacements::singleDraw, WhileAlive(this, [this] {
                    // Checked when the advert ends and not when the button is pressed, because the
                    // page may have stopped or a draw may have begun in between. The cooldown and
                    // the daily count are charged only after this.
                    if (!IsRunning() || inDraw)
                        return;
                    CardData::Get().singleDrawBeginTime = Clock::Now().ToCodeText();
                    ++CardData::Get().singleDrawCount;
                    DealSingle();
                }));
}

void UI_Card::DealSingle()
{
    inSingleDraw = true;
    // ReDraw raises reDrawCount before it comes here, so a redraw reaches the picker as one. It
    // also skips the daily count, which only the advert's handler raises.
    Deal(GiantDraw::PickSingle(reDrawCount > 0));
}

void UI_Card::OnMultDrawButtonDown()
{
    if (inDraw)
        return;
    const bool inGuide = GuideManager::Instance().InGuide, isReDraw = reDrawCount > 0;
    const int price = ConfigManager::Instance().cardConfig.multDrawNeedDiamond;
    // The payment stands last in the condition, so that neither the tutorial nor a redraw is
    // charged. Too few diamonds end the draw before anything is dealt.
    if (!inGuide && !isReDraw && !PlayerData::Get().ConsumeDiamonds(price, "钻石消耗_抽卡"))
        return;
    PlayDrawCardEffect();
    inSingleDraw = false;
    Deal(inGuide ? GiantDraw::PickForGuide() : GiantDraw::PickFive(isReDraw));
    // After the cards are owned, so that a kill in between cannot lose the first draw.
    CardData::Get().isFirstMultDraw = false;
    GameManager::Save();
}

void UI_Card::OnCheatButtonDown()
{
    if (inDraw)
        return;
    inSingleDraw = false;
    Deal(GiantDraw::PickForDeveloper());
    // These cards have no bearing on the certain SSSR.
    tempDrawGiantId_select.clear();
}

void UI_Card::Deal(const Ids& ids)
{
    inDraw = true;
    EnableOtherTabs(false);
    // A single card goes to the middle, place 2; five cards take places 0 to 4.
    for (int place = ids.size() == 1 ? middlePlace : 0; const std::string& id : ids) {
        UI_DrawCard& card = *drawCard->Clone(&*allCardParent).Get<UI_DrawCard>();
        card.SetActive(true);
        card.GetNode().SetPosition(iniPos->Position());
        card.SetCardGiantId(id);
        // Owned from the deal, and saved, so that a kill before the cards are turned keeps what was paid for. What the
        // card gave shows when it is turned.
        CardUtils::GainCardFaceDown(id);
        card.PlayDrawCardAni(place++);
        tempDrawCardList.emplace_back(card);
    }
    // The array holds three deals, the first and two redraws, while the number of redraws allowed
    // comes from configuration; the check keeps the index within the array.
    if (reDrawCount < std::ssize(resultSets))
        resultSets[reDrawCount] = ids;
    tempDrawGiantId_select = ids;
    Refresh();
    Hub().RefreshRedPoint();
}

bool UI_Card::IsAllTurnover() const
{
    return std::ranges::all_of(tempDrawCardList, [](const auto& card) { return card->isTurnover; });
}

bool UI_Card::IsInTurnover() const
{
    return std::ranges::any_of(tempDrawCardList, [](const auto& card) { return !card->canClick; });
}

void UI_Card::OnReDrawButtonDown()
{
    // Only the first redraw of a single draw is free. Later ones, and all redraws of five cards,
    // go through an advert.
    if (inSingleDraw && reDrawCount == 0) {
        Counter::AdButtonClick("抽奖_单抽重新抽卡_免费", AdPlacements::redrawSingle.type);
        ReDraw();
    } else {
        AfterAdvert(inSingleDraw ? AdPlacements::redrawSingle : AdPlacements::redrawFive,
                    WhileAlive(this, [this] { ReDraw(); }));
    }
}

void UI_Card::ReDraw()
{
    // The player may have left while a giant was sparing them the advert.
    if (!inDraw || isClosing)
        return;
    // The order matters. The count goes up first, so that the new deal is free and counts as a
    // redraw; the old gains go back before new ones come, or a giant dealt again would pass for a
    // duplicate; and inDraw must be off, or OnMultDrawButtonDown would return at once.
    ++reDrawCount;
    CardData::Get().unlockNewGiant = CardData::Get().unlockNewGroup = false;
    ClearGainGiantAndGiantPoint();
    inDraw = false;
    ShowFirstDrawUI();
    if (inSingleDraw) {
        Counter::AdButtonClick(AdPlacements::singleDraw.zumiPosition, AdPlacements::singleDraw.type);
        DealSingle();
    } else {
        OnMultDrawButtonDown();
    }
}

void UI_Card::ClearGainGiantAndGiantPoint()
{
    // The records are emptied as they are handed over, so a second call in a row takes nothing
    // back.
    GiantDraw::TakeBack(std::exchange(tempGiantId, {}), std::exchange(tempTransGiantPoint, 0));
}

void UI_Card::OnSelectResultButtonDown(int result)
{
    // Takes back the shown result before gaining the chosen one, so that new giants and duplicates
    // are judged without it. Button 2 brings back resultSets[1], the first redraw.
    ClearGainGiantAndGiantPoint();
    tempDrawGiantId_select = resultSets.at(result - 1);
    for (size_t i = 0; i < tempDrawCardList.size(); ++i) {
        // Every redraw repeats the kind of draw, so a stored result has as many ids as there are
        // cards on the table.
        const std::string& id = tempDrawGiantId_select.at(i);
        tempDrawCardList[i]->RefreshCard(id, CardUtils::GainCardTemp(id));
    }
    MarkShownResult(result);
}

void UI_Card::OnFinishButtonDown()
{
    const bool mayRedraw = reDrawCount < ConfigManager::Instance().cardConfig.reDrawCount;
    // The warning appears only while a redraw would be given up by finishing, and not once it was
    // confirmed in this draw, switched off, or in the tutorial.
    if (mayRedraw && CardData::Get().showFinishDrawConfirmPage && !isShowFinishDrawConfirmPage &&
        !GuideManager::Instance().InGuide)
        Hub().ShowOverRoot(*finishDrawConfirmPage);
    else
        FinishDraw();
}

void UI_Card::FinishDraw()
{
    // Uses the result shown now, so an SSSR in a result that the player turned down does not
    // restart the count.
    GiantDraw::CheckMustDrawSSSRCount(inSingleDraw, tempDrawGiantId_select);
    HideResultButtons();
    for (const Ref<UI_DrawCard>& card : tempDrawCardList) {
        if (card->isNewCard)
            continue;
        // Each duplicate sends off its own icons. The first flight to arrive closes the draw and
        // clears the flag, so the others find nothing left to do. Until then the flag also stops a
        // late redraw.
        isClosing = true;
        FlyGiantPoints(card->GetNode(), 3, WhileAlive(this, [this] {
                           if (isClosing)
                               CloseDraw();
                       }));
    }
    // With new giants only, nothing flies and the draw closes at once.
    if (!isClosing)
        CloseDraw();
}

// Whatever is dealt is kept, as if the draw had been finished and the cards still face down turned in order.
void UI_Card::Leave()
{
    // Both quitting and disabling the page lead here. CloseDraw clears inDraw, so the second call
    // does nothing.
    if (!inDraw)
        return;
    for (const Ref<UI_DrawCard>& card : tempDrawCardList)
        card->isTapped = true;
    CardManager::Instance().TurnRemainingCards();
    GiantDraw::CheckMustDrawSSSRCount(inSingleDraw, tempDrawGiantId_select);
    CloseDraw();
}

void UI_Card::CloseDraw()
{
    // The gains are forgotten here without being taken back, which is what makes them final. The
    // flags must be cleared before ShowFirstDrawUI, whose refresh leaves the counters alone during
    // a draw.
    inDraw = isClosing = isShowFinishDrawConfirmPage = false;
    reDrawCount = tempTransGiantPoint = 0;
    tempGiantId.clear();
    tempDrawGiantId_select.clear();
    resultSets = {};
    CardManager::Instance().CheckTenGiants();
    CardManager::Instance().CalcAllAddition();
    ShowFirstDrawUI();
}

void UI_Card::DestroyAll()
{
    // The list is already empty while the nodes are destroyed, so nothing can reach a dying card
    // through it.
    for (const Ref<UI_DrawCard>& card : std::exchange(tempDrawCardList, {}))
        card->GetNode().Destroy();
}

void UI_Card::OnAddGiantPointButtonDown()
{
    // Holds a reference instead of using WhileAlive, so that the use and its cooldown are recorded
    // even if the page is gone. Only the flight of icons needs the page.
    AfterAdvert(AdPlacements::giantPoints, [page = Ref(this)] {
        CardData::Get().addGiantPointBeginTime = Clock::Now().ToCodeText();
        ++CardData::Get().addGiantPointCount;
        GameManager::Save();
        const PendingGrant grant([] { CardData::Get().GainPoint(advertGiantPoints, "伟人_获取伟人点"); });
        if (page.IsAlive())
            page->FlyGiantPoints(page->addGiantPoint_btn->GetNode(), 10, grant);
    });
}
