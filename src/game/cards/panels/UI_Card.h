#pragma once

#include "game/ui/UIBase.h"

#include <array>

class Toggle;
class UI_DrawCard;
class UI_Giant;
struct AdPlacement;

// The hub's draw page. A dealt card's giant is gained at once, but a redraw takes it back: gains are final only when
// the draw is finished or left.
class UI_Card : public Component {
public:
    void Fields(FieldList& fields) override;

    // UI_Card.cpp: the course of a draw.

    void OnSingleDrawButtonDown_Ad();
    void OnMultDrawButtonDown();
    void OnReDrawButtonDown();
    // `result` is 1 for the first deal, and 2 and 3 for the redraws.
    void OnSelectResultButtonDown(int result);
    void OnFinishButtonDown();
    void OnAddGiantPointButtonDown();
    void OnCheatButtonDown();

    // True also when no card is dealt.
    bool IsAllTurnover() const;
    // A card is flying in, or a new giant is turning.
    bool IsInTurnover() const;

    // UI_CardView.cpp: what the page shows.

    void Refresh();
    void ShowReDrawUI();
    void ShowFinishDrawUI();

    std::vector<Ref<UI_DrawCard>> tempDrawCardList;
    // What the dealt cards have given since the last take-back: new giants, and the points of duplicates.
    std::vector<std::string> tempGiantId;
    int tempTransGiantPoint = 0;

    Ref<Button> singleDraw_btn, multDraw_btn, addGiantPoint_btn, reDraw_btn, finish_btn, cheat_btn;
    Ref<Node> singleDraw_go, multDraw_go, finish_img, allCardParent;

private:
    using Ids = std::vector<std::string>;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { Leave(); }
    void Update() override { Refresh(); }

    // `earned` runs only for an advert watched to its end, and may outlive the page.
    void AfterAdvert(const AdPlacement& placement, Action earned);
    void DealSingle();
    void Deal(const Ids& ids);
    void ReDraw();
    void ClearGainGiantAndGiantPoint();
    void FinishDraw();
    void Leave();
    void CloseDraw();
    void DestroyAll();

    void ShowFirstDrawUI();
    void ShowOffers(bool shown);
    void HideResultButtons();
    void MarkShownResult(int result);
    void RefreshAdvertOffer(Button& button, Text& info, int used, int allowed, double rest);
    void EnableOtherTabs(bool enabled);
    void PlayDrawCardEffect();
    void FlyGiantPoints(const Node& from, int count, Action arrived);
    UI_Giant& Hub() const;

    Ref<Text> singleDrawInfo_txt, multDrawNeedDiamond_txt, addGiantPoint_txt, diamond_txt, giantPoint_txt;
    Ref<Text> singleDrawSign_txt, multDrawSign_txt;
    std::vector<Ref<Button>> resultButtons;
    Ref<Node> finishDrawConfirmPage, drawCard, iniPos, result_trans, summoners;
    Ref<Button> Confirm_btn, Dismiss_btn;
    Ref<Toggle> Show_toggle;

    // The ids of the first deal and of the redraws, and those that the cards show now.
    std::array<Ids, 3> resultSets;
    Ids tempDrawGiantId_select;
    int reDrawCount = 0;
    bool inDraw = false, inSingleDraw = false, isShowFinishDrawConfirmPage = false;
    bool awaitsAdvert = false, isClosing = false;
};
