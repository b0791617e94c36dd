#pragma once

#include "game/guide/GuidePanel.h"
#include "game/ui/UIMgr.h"

class UI_Card;
class UI_Giant;

// The giants' guide: from the main screen's giant button through a free first draw of five cards, turned one by one
// through a hole in the mask, to the list of giants, the first giant's page and the groups.
class UI_Guide8_1 : public GuidePanel {
public:
    void Fields(FieldList& fields) override;

    // Empty unless this guide is under way.
    static Ref<UI_Guide8_1> Running()
    {
        const GuideManager& guides = GuideManager::Instance();
        const bool runs = guides.InGuide && guides.CurGuideType == GuideType::Guide8_1;
        return runs ? UIMgr::Find<UI_Guide8_1>(NameOf(GuideType::Guide8_1)) : nullptr;
    }

    // What the draw page calls. A tapped card closes the hole, so that the mask blocks every tap while it turns.
    void CloseHole();
    // A card has turned and others are still face down: the hole moves on to the next.
    void PointAtNextCard();
    void TurnoverCard2() { PointAtCard(1); }
    void TurnoverCard3() { PointAtCard(2); }
    void TurnoverCard4() { PointAtCard(3); }
    void TurnoverCard5() { PointAtCard(4); }
    // The last card has turned and the page shows its finish button.
    void ShowFinishDrawButtonGuide();
    void OnGiantGroupButtonDown() { ShowFinalGuide(); }

    // The copies of the real controls; at most one step's exist at a time.
    Ref<Node> giant_btn, multDraw_go, finishDraw_img, finishDraw_btn, giantList_btn, giantItem_btn, upgrade_btn,
        close_btn, giantGroup_btn;
    // The finger that taps the dealt cards.
    Ref<Node> finger_go;
    int turnoverCardIndex = 0;
    bool canSkip1 = false, canSkip2 = false;

    // Where the card finger's tip sits from a card's centre, and the hint from the screen's, in canvas units.
    static constexpr Vec2 cardFingerOffset{60, -90}, cardHintOffset{0, -480};
    // The hint of the finished draw lies this far above the dealt cards, in canvas units.
    static constexpr float aboveCards = 105;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Begin();
    void OnGiantButtonDown();
    Routine AfterHubOpened();
    void OnMultDrawButtonDown();
    void ShowCards();
    void PointAtCard(int index);
    void OnFinishDrawButtonDown();
    void ShowGiantListGuide();
    void OnGiantListButtonDown();
    Routine ShowGiantItem();
    void OnGiantItemButtonDown(const std::string& giantId);
    Routine ShowUpgrade();
    void ShowCloseButton();
    void OnCloseButtonDown();
    void ShowGiantGroupGuide();
    void ShowFinalGuide();
    void FinishGiantGuide();

    // Null when the hub is gone, which leaves the guide nothing to point at.
    Ref<UI_Giant> Hub();
    // The hub, or none after giving the guide up.
    Ref<UI_Giant> HubOrAbandon();
    Ref<UI_Card> CardPage();
};
