#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "driver/ScreenReading.h"
#include "engine/ui/Canvas.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_DrawCard.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/data/CardData.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/UI_Guide8_1.h"
#include "game/ui/UIMgr.h"

namespace {

// A player whose tenth industry has just opened the giants' guide, with no diamonds to pay for a draw.
class GiantsGuide : public Scenario {
protected:
    GiantsGuide()
    {
        std::erase(options.overrides, "useGuide=false");
        options.overrides.push_back("unlockAll=true");
    }

    Driver& Begin(const Action& more = {})
    {
        Driver& game = Start([more] {
            GuideData::Get().guideIndex = int(GuideType::Guide8_1);
            GuideData::Get().conditionList.push_back(NameOf(GuideCondition::UnlockTen));
            PlayerData::Get().diamond = 0;
            if (more)
                more();
        });
        game.WaitUntil(GuideAsks);
        EXPECT_EQ(Guide(), "UI_Guide8_1");
        return game;
    }

    static std::string Guide()
    {
        const GuidePanel* guide = OpenGuide();
        return guide ? guide->Identity() : "";
    }
    static GuideType Due() { return GuideManager::Instance().CurGuideType; }
    static Ref<UI_Card> CardPage()
    {
        const Ref<UI_Giant> hub = UIMgr::Find<UI_Giant>();
        return hub ? hub->card : nullptr;
    }
    static int TurnedCards()
    {
        const Ref<UI_Card> page = CardPage();
        return page
                   ? int(std::ranges::count_if(page->tempDrawCardList, [](const auto& card) { return card->isTapped; }))
                   : 0;
    }

    // One step of the guide: the ring, the hint, or the card in the hole; a new giant's popup is closed.
    std::string Next()
    {
        const std::string path = FollowGuideOrHole(*driver);
        driver->Wait(1.3);
        if (Shows("UI_CardDetail"))
            driver->Tap("UI_CardDetail/close_btn");
        return path;
    }
    // Follows the guide until it closes; answers the steps taken.
    int FollowToEnd()
    {
        int steps = 0;
        while (OpenGuide() && steps < 30) {
            Next();
            ++steps;
        }
        driver->WaitUntil([] { return !OpenGuide(); });
        return steps;
    }
};

TEST_F(GiantsGuide, DealsFiveFreeCardsAndShowsTheListTheFirstGiantAndTheGroups)
{
    Driver& game = Begin();
    EXPECT_THAT(Next(), testing::HasSubstr("giant_btn"));
    EXPECT_THAT(Next(), testing::HasSubstr("multDraw_btn"));
    for (int card = 0; card < 5; ++card) {
        game.WaitUntil(GuideOpensHole);
        EXPECT_EQ(TurnedCards(), card);
        EXPECT_THAT(Next(), testing::HasSubstr("cardBack"));
    }
    EXPECT_EQ(TurnedCards(), 5);
    EXPECT_EQ(PlayerData::Get().diamond, 0);
    EXPECT_FALSE(CardData::Get().isFirstMultDraw);

    EXPECT_THAT(Next(), testing::HasSubstr("finish_btn"));
    EXPECT_THAT(Next(), testing::HasSubstr("giantList_btn"));
    EXPECT_THAT(Next(), testing::HasSubstr("giantItem"));
    EXPECT_TRUE(Shows("giantDetailPage"));
    // The upgrade step is read, not pressed.
    const int points = CardData::Get().giantPoint;
    Next();
    EXPECT_EQ(CardData::Get().giantPoint, points);
    EXPECT_THAT(Next(), testing::HasSubstr("close_btn"));
    EXPECT_FALSE(Shows("giantDetailPage"));
    EXPECT_THAT(Next(), testing::HasSubstr("giantGroup_btn"));
    Next();
    game.WaitUntil([] { return !OpenGuide(); });
    EXPECT_EQ(Due(), GuideType::Guide9);
    EXPECT_FALSE(GuideManager::Instance().InGuide);
    EXPECT_TRUE(Shows("giantGroupPage"));
    EXPECT_GE(CardData::Get().giant.size(), 1u);
}

TEST_F(GiantsGuide, TapsOutsideTheRingOrTheHoleDoNothing)
{
    Driver& game = Begin();
    game.Tap("Bar_Research");
    game.Wait(0.5);
    EXPECT_FALSE(UIMgr::Find<UI_Giant>());
    Next();
    Next();
    game.WaitUntil(GuideOpensHole);
    // Another card and the dimmed corner stay as they are.
    const Ref<UI_Card> page = CardPage();
    game.Tap(FlipY(Canvas::WorldToScreen(page->tempDrawCardList.at(4)->GetNode().Position())));
    game.Tap(Vec2(10, 10));
    game.Wait(1.5);
    EXPECT_EQ(TurnedCards(), 0);
    EXPECT_TRUE(GuideOpensHole());
}

TEST_F(GiantsGuide, AfterAnEarlierDrawGoesFromTheGiantButtonToTheList)
{
    Begin([] {
        CardData::Get().isFirstMultDraw = false;
        CardData::Get().GainGiant("1", CardUtils::GetGiant("1").initStar);
    });
    EXPECT_THAT(Next(), testing::HasSubstr("giant_btn"));
    EXPECT_THAT(Next(), testing::HasSubstr("giantList_btn"));
    EXPECT_EQ(PlayerData::Get().diamond, 0);
    EXPECT_EQ(CardData::Get().giant.size(), 1u);
    FollowToEnd();
    EXPECT_EQ(Due(), GuideType::Guide9);
}

// Killed once the cards are dealt and before the first is turned, the player keeps the deal, and the guide goes on
// from the list as after an earlier draw.
TEST_F(GiantsGuide, KilledBeforeTheFirstTurnKeepsTheDeal)
{
    Driver& game = Begin();
    Next();
    Next();
    game.WaitUntil(GuideOpensHole);
    const std::vector<std::string> dealt = CardData::Get().giant;
    game.Kill();
    game.Restart();
    game.WaitUntil(GuideAsks);
    ASSERT_FALSE(dealt.empty());
    EXPECT_EQ(CardData::Get().giant, dealt);
    EXPECT_FALSE(CardData::Get().isFirstMultDraw);
    EXPECT_THAT(Next(), testing::HasSubstr("giant_btn"));
    EXPECT_THAT(Next(), testing::HasSubstr("giantList_btn"));
    FollowToEnd();
    EXPECT_EQ(Due(), GuideType::Guide9);
}

// Stopped after so many steps, by quitting or by killing, the game starts the guide again and the guide ends.
struct Stop {
    int steps;
    bool kill;
};

class StoppedGiantsGuide : public GiantsGuide, public testing::WithParamInterface<Stop> {};

TEST_P(StoppedGiantsGuide, StartsAgainAndEnds)
{
    const Stop stop = GetParam();
    Driver& game = Begin();
    for (int step = 0; step < stop.steps; ++step)
        Next();
    if (stop.kill)
        game.Kill();
    else
        game.Quit();
    game.Restart();
    game.WaitUntil([] { return GuideAsks() || !OpenGuide(); });
    if (OpenGuide()) {
        EXPECT_EQ(Guide(), "UI_Guide8_1");
        FollowToEnd();
    }
    EXPECT_EQ(Due(), GuideType::Guide9);
    EXPECT_FALSE(OpenGuide());
}

// Steps: 0 giant button, 1 draw, 2-6 cards, 7 finish, 8 list, 9 giant, 10 upgrade, 11 close, 12 groups, 13 last hint.
INSTANTIATE_TEST_SUITE_P(EachStep, StoppedGiantsGuide,
                         testing::Values(Stop{0, true}, Stop{1, false}, Stop{2, true}, Stop{2, false}, Stop{4, true},
                                         Stop{7, true}, Stop{8, false}, Stop{9, true}, Stop{10, false}, Stop{11, true},
                                         Stop{12, false}, Stop{13, true}));

} // namespace
