#include "driver/GuideScenario.h"
#include "game/data/Records.h"

namespace {

class NewPlayer : public TutorialScenario {
protected:
    static int Level(int industry) { return PlayerData::Get().objectLevel.at(industry); }

    // From wherever the first guide stands, on to its end.
    void FinishTheFirstGuide()
    {
        Driver& game = *driver;
        while (Due() == GuideType::Guide1) {
            game.WaitUntil([] { return GuideAsks() || Due() != GuideType::Guide1; });
            if (Due() == GuideType::Guide1)
                FollowGuide(game);
        }
        // Farming opens when its effect covers the row.
        game.WaitUntil([] { return Level(1) >= 1 && !OpenGuide(); });
    }
};

TEST_F(NewPlayer, TapsThroughTheComicAndTheFirstGuideWithWhatTheGameGives)
{
    std::erase(options.overrides, "useComics=false");
    Driver& game = Start();
    EXPECT_TRUE(Shows("UI_ComicsPlay"));
    EXPECT_EQ(Guide(), "") << "the comic comes first";
    while (Shows("UI_ComicsPlay")) {
        game.Wait(1.1);
        if (Shows("clickMask"))
            game.Tap("clickMask");
    }
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Guide(), "UI_Guide1");
    FollowGuide(game);
    game.WaitUntil([] { return OpenGuide()->circle->IsActive(); });
    // Nothing but the guide takes a tap.
    for (const char* elsewhere : {"Bar_Research", "Bar_World", "UI_Object/Content/btnUpgrade[1]"})
        game.Tap(elsewhere);
    EXPECT_EQ(TopPanel(), "UI_Guide1");
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(Level(1), 0);

    EXPECT_THAT(FollowGuide(game), testing::HasSubstr("UI_Guide1/"));
    EXPECT_EQ(Level(0), 2);
    FinishTheFirstGuide();
    EXPECT_EQ(Level(0), 5);
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Due(), GuideType::Guide2);
    EXPECT_EQ(GuideData::Get().guideIndex, 1);
    EXPECT_FALSE(GuideManager::Instance().InGuide);
}

// However the game ends during the guide, the next start leads on to its end.
TEST_F(NewPlayer, LeavingTheFirstGuideAtAnyStepLeadsToItsEndOnTheNextStart)
{
    // The presses where population reaches 2, where it reaches 5, the unlock, and the closing words.
    for (const int presses : {0, 1, 4, 5, 6}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("after {} presses, {}", presses, killed ? "killed" : "quit"));
            TempFolder device;
            options.data = device.Path();
            driver.reset();
            Driver& game = driver.emplace(options);
            for (int press = 0; press < presses; ++press)
                FollowGuide(game);
            killed ? game.Kill() : game.Quit();
            game.Restart();
            game.WaitUntil(GuideAsks);
            EXPECT_EQ(Guide(), "UI_Guide1");
            FinishTheFirstGuide();
            EXPECT_EQ(Due(), GuideType::Guide2);
            EXPECT_GE(Level(0), 5);
        }
    }
}

} // namespace
