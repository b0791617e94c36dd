// What the draw page shows in each stage of a draw.

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardEffectHelper.h"
#include "game/cards/CardUtils.h"
#include "game/cards/GiantDraw.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_DrawCard.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/core/AdPlacement.h"
#include "game/core/Counter.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/CardData.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/guide/GuideManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/UI_2DEffect.h"

namespace {

constexpr float tallScreen = 1.05f, tallScreenDrop = 80;
constexpr float flightSeconds = 0.5f, skipFlashSeconds = 2;

// The red dot follows the button, so it shows just when the offer can be taken.
void Offer(Button& button, bool available)
{
    button.SetInteractable(available);
    button.GetNode().Find("RedPoint_img")->SetActive(available);
}

} // namespace

UI_Giant& UI_Card::Hub() const
{
    // The page must sit somewhere below a UI_Giant, as the result is used unchecked.
    return *GetNode().GetInParents<UI_Giant>();
}

void UI_Card::OnStart()
{
    // Screens up to 5% taller than the design keep the layout. Beyond that the results move down
    // in proportion: a tallness of 1.25 gives 100 units.
    if (const float tallness = UIMgr::Instance().canvasHeight() / Canvas::designSize.y; tallness > tallScreen)
        result_trans->SetAnchoredPosition(result_trans->AnchoredPosition() - Vec2(0, tallScreenDrop * tallness));
    // ShowFirstDrawUI destroys the cards on the table, so it must not run over a draw that has
    // already begun.
    if (!inDraw)
        ShowFirstDrawUI();
    Counter::AdButtonShow(AdPlacements::singleDraw.zumiPosition, AdPlacements::singleDraw.type);
}

void UI_Card::OnEnable()
{
    cheat_btn->SetActive(Config::Get().openCheatButton);
    Refresh();
    for (const Ref<UI_DrawCard>& card : tempDrawCardList)
        card->back->PlayEffect();
}

// Update calls this every frame, so the buttons follow inDraw, awaitsAdvert, cooldowns and the
// diamond balance without being told of changes.
void UI_Card::Refresh()
{
    const CardConfig& config = ConfigManager::Instance().cardConfig;
    const CardData& cards = CardData::Get();
    const int diamonds = PlayerData::Get().diamond;

    RefreshAdvertOffer(*singleDraw_btn, *singleDrawInfo_txt, cards.singleDrawCount,
                       config.singleDrawDailyCount + CardEffectHelper::Instance().GetExtraSingleDrawCount(),
                       CardUtils::GetRestTime(config.singleDrawCD, cards.singleDrawBeginTime));
    RefreshAdvertOffer(*addGiantPoint_btn, *addGiantPoint_txt, cards.addGiantPointCount, config.addGiantPointCount,
                       CardUtils::GetRestTime(config.addGiantPointCD, cards.addGiantPointBeginTime));
    multDrawNeedDiamond_txt->SetText(std::to_string(config.multDrawNeedDiamond));
    // The tutorial's draw is free, so a lack of diamonds must not lock its button.
    // OnMultDrawButtonDown makes the same exception.
    const bool isPaidFor = GuideManager::Instance().InGuide || diamonds >= config.multDrawNeedDiamond;
    Offer(*multDraw_btn, isPaidFor && !inDraw && !awaitsAdvert);
    reDraw_btn->SetInteractable(!awaitsAdvert);
    finish_btn->SetInteractable(!awaitsAdvert);

    summoners->SetActive(!inDraw);
    diamond_txt->SetText(std::to_string(diamonds));
    // The counters stand still during a draw, so that they give nothing away and icons have something to bring.
    if (inDraw)
        return;
    giantPoint_txt->SetText(std::to_string(cards.giantPoint));
    singleDrawSign_txt->SetText(Word("x次内必得SSSR", GiantDraw::DrawsUntilSSSR(true)));
    multDrawSign_txt->SetText(Word("x次内必得SSSR", GiantDraw::DrawsUntilSSSR(false)));
}

void UI_Card::RefreshAdvertOffer(Button& button, Text& info, int used, int allowed, double rest)
{
    // Clamped so that a use count above the allowance shows as 0. With 2 of 5 used and no rest
    // time the text is "3/5" and the button is open; with rest time it shows the time left; with
    // all 5 used it shows "0/5", even during the rest.
    const int left = std::max(0, allowed - used);
    info.SetText(rest > 0 && left > 0 ? Utils::DurationString(rest) : fmt::format("{}/{}", left, allowed));
    Offer(button, left > 0 && rest == 0 && !inDraw && !awaitsAdvert);
}

void UI_Card::ShowFirstDrawUI()
{
    // Callers clear inDraw first. Otherwise the refresh at the end would skip the counters that
    // were held back during the draw and leave the offers locked.
    DestroyAll();
    EnableOtherTabs(true);
    ShowOffers(true);
    HideResultButtons();
    Refresh();
}

void UI_Card::ShowReDrawUI()
{
    ShowOffers(false);
    // No buttons after the first deal, as there is nothing to switch between; two after one
    // redraw, three after two.
    for (int i = 0; i < std::ssize(resultButtons); ++i)
        resultButtons[i]->SetActive(reDrawCount > 0 && i <= reDrawCount);
    MarkShownResult(reDrawCount + 1);

    // The same condition as in OnReDrawButtonDown. The two must change together, or the advert
    // badge would not match what a press does.
    const bool isFree = inSingleDraw && reDrawCount == 0;
    reDraw_btn->GetNode().FindBelow("Ad_img")->SetActive(!isFree);
    reDraw_btn->SetActive(reDrawCount < ConfigManager::Instance().cardConfig.reDrawCount);
    finish_btn->SetActive(true);
    finish_img->SetActive(true);
    Counter::AdButtonShow(AdPlacements::redrawFive.buttonPosition, AdPlacements::redrawFive.type);
}

void UI_Card::ShowFinishDrawUI()
{
    ShowOffers(false);
    // This hides the finish button as well, so the button has to be switched on afterwards.
    HideResultButtons();
    finish_btn->SetActive(true);
}

void UI_Card::ShowOffers(bool shown)
{
    singleDraw_go->SetActive(shown);
    multDraw_go->SetActive(shown);
}

void UI_Card::HideResultButtons()
{
    for (const Ref<Button>& button : resultButtons)
        button->SetActive(false);
    reDraw_btn->SetActive(false);
    finish_btn->SetActive(false);
    finish_img->SetActive(false);
}

void UI_Card::MarkShownResult(int result)
{
    // The button of the shown result is locked and the others are open, so a press always changes
    // the result. Index 0 stands for result 1.
    for (int i = 0; i < std::ssize(resultButtons); ++i)
        resultButtons[i]->SetInteractable(i + 1 != result);
}

void UI_Card::EnableOtherTabs(bool enabled)
{
    // Deal locks the hub's other tabs, and ShowFirstDrawUI opens them again when the draw is over.
    for (const Ref<Button>& tab : {Hub().giantList_btn, Hub().giantGroup_btn, Hub().giantAddition_btn})
        tab->SetEnabled(enabled);
}

void UI_Card::PlayDrawCardEffect()
{
    SoundMgr::Instance().SetBgmMute(true);
    SoundMgr::Instance().PlaySound("drawcard_effect");

    const Ref<UI_2DEffect> effect = UIMgr::Find<UI_Main>()->drawcardEffect;
    Node& node = effect->GetNode();
    // Moved under the UI root as its last child, so that it is drawn over the pages there.
    node.SetParent(&UIMgr::Instance().UIRoot());
    node.SetAsLastSibling();
    effect->Play();

    const Ref<Image> flash = node.Find("Mask")->Get<Image>();
    // The fade from an earlier skip lasts two seconds and may still be running on this image; left
    // alive, it would go on changing the alpha that is reset here.
    Tween::KillAllOf(flash);
    flash->SetAlpha(0);
    Button& skip = *node.Get<Button>();
    // The first five-card draw and the tutorial's cannot be skipped. This reads isFirstMultDraw,
    // so OnMultDrawButtonDown must clear the flag only after the effect has started.
    skip.SetEnabled(!CardData::Get().isFirstMultDraw && !GuideManager::Instance().InGuide);
    // Stopping the effect also ends its sound and brings the music back.
    skip.onClick.Set(&skip, [effect, flash] {
        effect->Stop();
        // A skip covers the cut with a full flash that then fades out.
        flash->SetAlpha(1);
        Tween::Fade(flash, 0, skipFlashSeconds);
    });
}

void UI_Card::FlyGiantPoints(const Node& from, int count, Action arrived)
{
    // The count is the number of icons and not of points: the advert sends 10 for its 20 points,
    // and each duplicate card sends 3. They fly to the parent of the point counter.
    GameManager::Instance().ShowAwardEffect(from.Position(), giantPoint_txt->GetNode().Parent()->Position(), GetNode(),
                                            "Prefabs/UI/UI_GiantPoint", -1, count, std::move(arrived), flightSeconds,
                                            true);
}
