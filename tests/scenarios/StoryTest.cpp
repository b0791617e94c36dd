/*
 * Plays the opening comic and a plot dialogue by taps and waits, then checks the screen, the music
 * and the saved data. The comic tests follow the pages to the last one, after whose end income
 * begins, and look at what quitting, restarting or time away changes. The plot test runs on the
 * plain Scenario fixture, with game time stopped.
 */
#include "SmallEconomy.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/core/AssetsManager.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/data/Config.h"
#include "game/progression/PlotManager.h"
#include "game/progression/panels/UI_Comics.h"
#include "game/progression/panels/UI_ComicsStoryboard.h"

namespace {

class Comic : public SmallEconomy {
protected:
    // Must go before the driver starts, which takes these options.
    Comic() { std::erase(options.overrides, "useComics=false"); }

    static std::string Music() { return SoundMgr::Instance().Music().Clip()->name; }
    void WaitForItsEnd()
    {
        driver->WaitUntil([] { return !Shows("UI_ComicsPlay"); }, 60);
    }
};

TEST_F(Comic, ANewPlayerTapsThroughItToIncomeAndNeverSeesItAgain)
{
    Driver& game = Start();
    EXPECT_EQ(Music(), "comic");
    EXPECT_TRUE(AssetsManager::Instance().GetGIF("GIF/comic_2"));
    // At 0.2 the first page still refuses a tap; after the 1.1 waited in the loop below, each tap
    // turns one page.
    game.Wait(0.2);
    game.Tap("clickMask");
    EXPECT_TRUE(Shows("Napping")) << "too early to turn the page";
    EXPECT_FALSE(Shows("Eating"));
    for (const char* picture : {"LastCarrot", "Eureka", "Road"}) {
        game.Wait(1.1);
        game.Tap("clickMask");
        game.WaitFor(picture, 0.1);
    }
    // Taps shorten neither the last page nor the fade, and do not repeat the fade.
    for (int i = 0; i < 10; ++i) {
        game.Wait(0.47);
        game.Tap("clickMask");
    }
    // Ten taps over 4.7 have earned nothing. Income of one a second starts after the comic, so 3.1
    // later the sum is 1003.
    EXPECT_EQ(Power(), 1000);
    EXPECT_FALSE(PlayerData::Get().isFirstStart);

    WaitForItsEnd();
    game.Wait(3.1);
    EXPECT_EQ(Power(), 1003);
    EXPECT_EQ(Music(), "bgm1");
    EXPECT_FALSE(AssetsManager::Instance().GetGIF("GIF/comic_2"));
    game.Tap(Row(1, "btnUpgrade"));
    EXPECT_EQ(Level(1), 2);

    game.Kill();
    game.Restart();
    EXPECT_FALSE(Shows("UI_ComicsPlay"));
    EXPECT_EQ(Music(), "bgm1");
}

// The last page's joke comes last, and stays, in every language, until it could be read: the page's set time alone
// would take it away sooner.
TEST_F(Comic, TheLastWordsStayUntilTheyCanBeReadInEachLanguage)
{
    for (const Language language : {Language::EN, Language::ZH_CN, Language::ZH_HK}) {
        SCOPED_TRACE(NameOf(language));
        const TempFolder folder;
        options.data = folder.Path();
        Driver& game = driver.emplace(options);
        game.Prepare([language] { PlayerData::Get().language = NameOf(language); });
        for (const char* picture : {"LastCarrot", "Eureka", "Road"}) {
            game.Wait(1.1);
            game.Tap("clickMask");
            game.WaitFor(picture, 0.1);
        }
        const double pageStarts = Time::Now();
        game.WaitFor("Snacks", 10);
        const double shown = Time::Now();
        const Image& black = *FindAll("clickMask").front()->Get<Image>();
        // The mask starting to show marks the fade, so the time measured is how long the joke
        // stood readable.
        game.WaitUntil([&black] { return black.GetColor().a > 0; }, 20);
        const double seconds = Time::Now() - shown;

        const UI_Comics& comic = *AssetsManager::Instance().ApplyComic("Comics_1");
        const ReadingPace& pace = *comic.readingPace.Find(std::string(NameOf(language)));
        // Counts code points, not bytes, and skips spaces: "看 a" gives 2.
        size_t characters = 0;
        for (const char32_t code : DecodeUtf8(Word("Comic.11")))
            characters += code != U' ' ? 1 : 0;
        // With a floor of 1 and 0.1 per character, for example, 20 characters need 3, and the
        // slack of 0.05 lets 2.96 pass.
        EXPECT_GE(seconds + 0.05, pace.floor + pace.perCharacter * float(characters));
        const float setTime = FindAll("Departure").front()->Get<UI_ComicsStoryboard>()->StoryboardShowTime;
        EXPECT_GT(Time::Now() - pageStarts, setTime + 0.5);
        WaitForItsEnd();
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
        // The driver must go before the folder that holds its data, whose lifetime ends with this
        // pass.
        driver.reset();
    }
}

TEST_F(Comic, QuittingInTheMiddleShowsItAgainAndTimeAwayEarnsNothing)
{
    Driver& game = Start();
    game.WaitFor("LastCarrot");
    game.Restart(3600);
    game.WaitFor("Napping", 0.1);
    game.Away(3600);
    game.Wait(1);
    EXPECT_EQ(TopPanel(), "UI_ComicsPlay");

    WaitForItsEnd();
    game.Wait(2.1);
    EXPECT_FALSE(Shows("UI_Offline"));
    // Two seconds of play earn 2; either hour away would have added 3600 at that rate.
    EXPECT_EQ(Power(), 1002);
}

using Plots = Scenario;

TEST_F(Plots, LinesAdvanceOnATapAfterTypingOrByThemselvesEvenWhileTimeStandsStill)
{
    Driver& game = Start();
    PlotManager& plots = PlotManager::Instance();
    Time::SetScale(0);
    plots.ShowPlot(1);
    game.Wait(1);
    game.Tap("UI_Plot");
    game.Wait(0.6);
    EXPECT_THAT(TextOf("UI_Plot/des_txt"), testing::EndsWith("It was delicious."));
    game.Tap("UI_Plot");
    game.Wait(6.2);
    EXPECT_THAT(TextOf("UI_Plot/des_txt"), testing::EndsWith("pointy sticks!"));
    // No tap comes between these two checks, so the line changes by itself.
    game.Wait(2);
    EXPECT_THAT(TextOf("UI_Plot/des_txt"), testing::EndsWith("a spoon!"));
    EXPECT_TRUE(plots.InPlot);
    game.Tap("UI_Plot");
    EXPECT_FALSE(Shows("UI_Plot"));
    EXPECT_FALSE(plots.InPlot);

    plots.ShowPlot(99);
    // Plot 99 is asked for while plots are on, plot 0 once they are off. Neither may run or join
    // the unlocked list, which keeps just plot 1 from above.
    Config::Get().usePlot = false;
    plots.ShowPlot(0);
    EXPECT_FALSE(plots.InPlot);
    EXPECT_THAT(PlotData::Get().unlockPlot, testing::ElementsAre(1));
}

} // namespace
