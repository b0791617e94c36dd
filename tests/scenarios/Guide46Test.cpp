/*
 * Plays the army guide and the daily-mission guide from prepared saves and checks the steps shown,
 * the iron spent, the analytics sent and the guide due next. A test hands a save-preparing action
 * to Start, StartListening or Prepare, then lets a helper press where the guide points. Step()
 * turns the open panel's live controls into a short name, and FollowToTheEnd and FollowUntil read
 * that name before they press, so the tests can compare plain lists of names. Tests that count
 * analytics go through StartListening, because the listener must be in place before the guide
 * opens.
 */
#include "driver/Guides.h"
#include "driver/Scenario.h"
#include "game/core/Counter.h"
#include "game/data/Config.h"
#include "game/data/Records.h"
#include "game/guide/GuideManager.h"
#include "game/guide/HollowOutMask.h"
#include "game/guide/UI_Guide4.h"
#include "game/guide/UI_Guide6.h"
#include "game/military/MilitaryManager.h"

namespace {

// A player for whom the army guide, or the daily-mission guide, is due, and who taps only where it points.
class GuidedPlayer : public Scenario {
protected:
    // StartListening puts this override back for the length of its own start.
    GuidedPlayer() { std::erase(options.overrides, "useGuide=false"); }

    // The save just after the first battle, with this much iron.
    static Action BackFromTheFirstBattle(int iron)
    {
        // The iron is captured by value because the action runs after this function has returned.
        return [iron] {
            GuideData& guides = GuideData::Get();
            guides.guideIndex = int(GuideType::Guide4);
            guides.unlockCount = 4;
            guides.conditionList.push_back(NameOf(GuideCondition::FirstFinishBattle));
            PlayerData& player = PlayerData::Get();
            // Raises the four unlocked industries to level 1 at least, and leaves a higher level
            // in the save as it is.
            for (int industry = 0; industry < 4; ++industry)
                player.objectLevel.at(industry) = std::max(player.objectLevel.at(industry), 1);
            player.budget = iron;
        };
    }
    // The save as the sixth industry opens.
    static void SixIndustries()
    {
        GuideData& guides = GuideData::Get();
        guides.guideIndex = int(GuideType::Guide6);
        guides.unlockCount = 6;
        // Adds to the conditions already in the save, without clearing them.
        for (const GuideCondition reached : {GuideCondition::FirstFinishBattle, GuideCondition::UnlockSix})
            guides.conditionList.push_back(NameOf(reached));
        for (int industry = 0; industry < 6; ++industry)
            PlayerData::Get().objectLevel.at(industry) = std::max(PlayerData::Get().objectLevel.at(industry), 1);
    }

    static GuideType Due() { return GuideManager::Instance().CurGuideType; }
    static int Infantry() { return MilitaryManager::Instance().GetSoldierLevelByType(1); }

    // Where the open guide stands.
    static std::string Step()
    {
        // With no guide open the pointer is null, both casts give null and the answer is the empty
        // string.
        GuidePanel* open = OpenGuide();
        // The first control found alive names the step, so the order of these checks decides the
        // answer when two are alive at once.
        if (const auto* guide = dynamic_cast<UI_Guide4*>(open)) {
            if (guide->military_btn.IsAlive())
                return "army button";
            if (guide->upgrade_btn.IsAlive())
                return "training";
            // This step is known by its mask being active, where the others go by a control being
            // alive.
            if (guide->hollowout->IsActive())
                return "attack";
            if (guide->soldierType_btn.IsAlive())
                return "second type";
            if (guide->carrotImg.IsAlive())
                return "price";
            if (guide->lockGo.IsAlive())
                return "next epoch";
        }
        if (const auto* guide = dynamic_cast<UI_Guide6*>(open)) {
            if (guide->dailyMission_btn.IsAlive())
                return "daily button";
            if (guide->missionItem.IsAlive())
                return "mission";
            if (guide->liveness.IsAlive())
                return "liveness";
            if (guide->dailyMissionClose_btn.IsAlive())
                return "close";
        }
        // A guide of another type also answers "between steps", so the empty string means only
        // that no guide is open.
        return open ? "between steps" : "";
    }

    // Follows the guide that is due until it has passed, and answers the steps that it went through.
    std::vector<std::string> FollowToTheEnd(GuideType guide, int atMostPresses = 20)
    {
        Driver& game = *driver;
        std::vector<std::string> steps;
        // The limit on presses ends the loop when a guide stays on one step, so a stuck guide
        // shows up in the caller's checks.
        for (int press = 0; press < atMostPresses && Due() == guide; ++press) {
            // The guide may pass without asking again. Waiting for GuideAsks alone would then
            // never be satisfied, so the change of the due guide ends the wait too.
            game.WaitUntil([guide] { return GuideAsks() || Due() != guide; });
            if (Due() != guide)
                break;
            // Gives the controls of the step just done time to go, or Step() could still read the
            // old name.
            game.Wait(0.6);
            // Presses in a row on one step make one entry: two on "training" still give a single
            // "training", so the lists don't depend on how many presses a step takes.
            if (steps.empty() || steps.back() != Step())
                steps.push_back(Step());
            FollowGuide(game);
        }
        // The next guide can be due before the panel has closed, so the closing is awaited apart.
        game.WaitUntil([] { return !OpenGuide(); });
        return steps;
    }
    // Follows the guide until it stands at `step`.
    void FollowUntil(const std::string& step)
    {
        Driver& game = *driver;
        // The step is read before the press, so on return the guide stands at the wanted step with
        // its press still to be made.
        for (int press = 0; press < 20; ++press) {
            game.WaitUntil(GuideAsks);
            game.Wait(0.6);
            if (Step() == step)
                return;
            FollowGuide(game);
        }
        // FAIL returns from this helper only. The failure is recorded, but the calling test goes
        // on.
        FAIL() << "the guide never came to " << step;
    }

    // Starts from the prepared save with the tutorial held back until the analytics are heard.
    Driver& StartListening(const Action& prepare)
    {
        // A test that runs several games sets a fresh folder itself, and that one is kept.
        if (options.data.empty())
            options.data = data.Path();
        // With the tutorial off during the start, the guide that is due cannot open before
        // Listen() has run.
        options.overrides.push_back("useGuide=false");
        driver.reset();
        Driver& game = driver.emplace(options);
        game.Prepare(prepare);
        // Takes off the entry pushed above, so that a later start from these options has the
        // tutorial on again.
        options.overrides.pop_back();
        // Drops what an earlier round of the same test collected, so counts begin at 0 for each
        // start.
        events.clear();
        Listen();
        // Switched on last: what the guide reports on opening already reaches the listener.
        Config::Get().useGuide = true;
        return game;
    }
    void Listen()
    {
        // Keeps events with "guide" in their name or with an "unlocktype" field, and drops the
        // rest. The fields are stored as JSON text for Events() to search.
        Counter::OnComposed().Add(&listener, [this](std::string_view name, const Counter::Payload& fields) {
            if (name.find("guide") != std::string_view::npos || fields.contains("unlocktype"))
                events.push_back(Counter::toJson(&fields));
        });
    }
    long Events(std::string_view part) const
    {
        // Counts events that contain the text, not how often it occurs in them. The text must be
        // spelled as the JSON has it, quotes included.
        return std::ranges::count_if(
            events, [part](const std::string& event) { return event.find(part) != std::string::npos; });
    }

    // Its address is what the subscription is registered under.
    const Object listener;
    std::vector<std::string> events;
};

// The full course for infantry still to be trained. With trained infantry "training" drops out.
const std::vector<std::string> armySteps{"army button", "training", "attack", "second type", "price", "next epoch"};

TEST_F(GuidedPlayer, TrainsTheInfantryAndSeesTheArmyOnlyWhereTheGuidePoints)
{
    Driver& game = StartListening(BackFromTheFirstBattle(50));
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Step(), "army button");
    // Nothing but the guide takes a tap.
    for (const char* elsewhere : {"Bar_Research", "Bar_War", "UI_Object/Content/btnUpgrade[0]"})
        game.Tap(elsewhere);
    // None of the three taps opened a panel over the guide.
    EXPECT_EQ(TopPanel(), "UI_Guide4");

    // The list still begins with "army button", so the stray taps didn't move the guide on either.
    EXPECT_EQ(FollowToTheEnd(GuideType::Guide4), armySteps);
    EXPECT_GT(Infantry(), UI_Guide4::trainedLevel);
    EXPECT_LT(PlayerData::Get().budget, 50) << "the training was paid";
    EXPECT_EQ(Due(), GuideType::Guide5);
    EXPECT_EQ(GuideData::Get().guideIndex, int(GuideType::Guide5));
    EXPECT_FALSE(GuideManager::Instance().InGuide);
    EXPECT_TRUE(Shows("UI_Military"));
    EXPECT_EQ(Events("\"guideid\":7"), 1);
    // The value is Chinese for "military".
    EXPECT_EQ(Events("\"unlocktype\":\"军事\""), 1);
    // The game is free again.
    game.Tap("Bar_Develop");
    EXPECT_TRUE(Shows("UI_Object"));
}

// With too little iron for the training the step passes on the tap, where it would wait for ever.
TEST_F(GuidedPlayer, ArmyGuideEndsWhateverIronThereIs)
{
    // Iron for no training, and for one level.
    for (const int levels : {0, 1}) {
        SCOPED_TRACE(fmt::format("iron for {} levels", levels));
        TempFolder device;
        options.data = device.Path();
        driver.reset();
        // The price is asked for inside the action, once the game is there to answer. The inner
        // call sets up the save with 0 iron, and the next line replaces that with the price of 0
        // or 1 levels.
        driver.emplace(options).Prepare([levels] {
            BackFromTheFirstBattle(0)();
            PlayerData::Get().budget = levels * MilitaryManager::Instance().GetCostBudgetByLevel("A1", 1);
        });
        const std::vector<std::string> steps = FollowToTheEnd(GuideType::Guide4);
        EXPECT_EQ(steps, armySteps);
        EXPECT_EQ(Due(), GuideType::Guide5);
        // The infantry starts at level 1. Without iron both bounds are 1, so the level must not
        // change. With iron for one level it must reach 2, and may go higher by the extra levels
        // an upgrade can give.
        EXPECT_GE(Infantry(), 1 + levels);
        EXPECT_LE(Infantry(), 1 + levels * (1 + MilitaryManager::Instance().GetUpgradeExtraLevel(1)));
    }
}

TEST_F(GuidedPlayer, ArmyGuideWithTrainedInfantryPassesTheTraining)
{
    Driver& game = Start([] {
        BackFromTheFirstBattle(50)();
        // Level 3 counts as trained, so the guide goes from the army button straight to the
        // attack.
        MilitaryData::Get().soldierLevelDict["A1"] = 3;
    });
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(FollowToTheEnd(GuideType::Guide4),
              (std::vector<std::string>{"army button", "attack", "second type", "price", "next epoch"}));
    // The iron is untouched, since no training was bought.
    EXPECT_EQ(PlayerData::Get().budget, 50);
    EXPECT_EQ(Due(), GuideType::Guide5);
}

// However the game ends during a guide, the next start leads on to its end.
TEST_F(GuidedPlayer, LeavingEitherGuideAtAnyStepLeadsToItsEndOnTheNextStart)
{
    struct Case {
        GuideType guide;
        Action prepare;
        std::vector<std::string> steps;
    };
    // Six steps and four steps, each left in two ways, make 20 runs.
    const Case guides[] = {
        {GuideType::Guide4, BackFromTheFirstBattle(50), armySteps},
        {GuideType::Guide6, SixIndustries, {"daily button", "mission", "liveness", "close"}},
    };
    for (const Case& guide : guides)
        for (const std::string& step : guide.steps)
            for (const bool killed : {false, true}) {
                SCOPED_TRACE(fmt::format("{} at {}, {}", NameOf(guide.guide), step, killed ? "killed" : "quit"));
                // A new folder for each run keeps the save of one from reaching the next.
                TempFolder device;
                options.data = device.Path();
                driver.reset();
                Driver& game = driver.emplace(options);
                game.Prepare(guide.prepare);
                // Stops before the step's own press, so the game ends with that step still open.
                FollowUntil(step);
                killed ? game.Kill() : game.Quit();
                game.Restart();
                game.WaitUntil(GuideAsks);
                EXPECT_EQ(Step(), guide.steps.front()) << "the guide starts again";
                // The steps are not compared here, because training saved before the stop can
                // shorten the second pass.
                FollowToTheEnd(guide.guide);
                // Relies on the guides being numbered in the order they come due: Guide5 after
                // Guide4, Guide7 after Guide6.
                EXPECT_EQ(Due(), GuideType(int(guide.guide) + 1));
                EXPECT_FALSE(OpenGuide());
            }
}

TEST_F(GuidedPlayer, ReadsTheDailyMissionsAndLeavesThemClosed)
{
    Driver& game = StartListening(SixIndustries);
    game.WaitUntil(GuideAsks);
    EXPECT_EQ(Step(), "daily button");
    game.Tap("Bar_Research");
    EXPECT_EQ(TopPanel(), "UI_Guide6");
    EXPECT_EQ(FollowToTheEnd(GuideType::Guide6),
              (std::vector<std::string>{"daily button", "mission", "liveness", "close"}));
    EXPECT_FALSE(Shows("UI_DailyMission"));
    EXPECT_EQ(Due(), GuideType::Guide7);
    EXPECT_EQ(Events("\"guideid\":9"), 1);
    // FollowToTheEnd presses on both reading steps, which is the case of two presses and no report
    // in the next test. The text is Chinese for "daily missions".
    EXPECT_EQ(Events("每日任务\""), 0) << "reported only when the bar is left to its time after a press";
}

// The reading steps end on a press or after six seconds of game time, and a press ends only one of them.
TEST_F(GuidedPlayer, DailyMissionStepsMoveOnByThemselvesAndReportTheOneWayIn)
{
    struct Case {
        bool pressMission, pressLiveness;
        long reports;
    };
    // Only a press on the mission followed by waiting at the bar is reported. Waiting at both, or
    // pressing at both, reports nothing.
    for (const Case& way : {Case{true, false, 1}, Case{false, false, 0}, Case{true, true, 0}}) {
        SCOPED_TRACE(fmt::format("press on the mission {}, on the bar {}", way.pressMission, way.pressLiveness));
        TempFolder device;
        options.data = device.Path();
        Driver& game = StartListening(SixIndustries);
        FollowUntil("mission");
        if (way.pressMission)
            FollowGuide(game);
        else
            game.Wait(6.5);
        // Two seconds are fewer than the six a step lasts. Had one press ended both steps,
        // "liveness" would not be seen and this wait would run out.
        game.WaitUntil([] { return Step() == "liveness"; }, 2);
        if (way.pressLiveness)
            FollowGuide(game);
        else
            game.Wait(6.5);
        game.WaitUntil([] { return Step() == "close"; }, 2);
        EXPECT_EQ(Events("\"unlocktype\":\"每日任务\""), way.reports);
        FollowGuide(game);
        game.WaitUntil([] { return !OpenGuide(); });
        EXPECT_EQ(Due(), GuideType::Guide7);
    }
}

// A guide whose first control the main screen does not show gives up, rather than wait behind its picture for ever.
TEST_F(GuidedPlayer, DailyMissionGuideWithoutItsButtonLeavesTheGameFree)
{
    // The count is lowered after SixIndustries has set it to 6. The guide stays due, but with five
    // industries its button is not on the main screen.
    Driver& game = Start([] {
        SixIndustries();
        GuideData::Get().unlockCount = 5;
    });
    game.WaitUntil([] { return Due() != GuideType::Guide6; }, 10);
    EXPECT_EQ(Due(), GuideType::Guide7);
    EXPECT_FALSE(OpenGuide());
    // Giving up leaves a warning in the log, which is taken here as part of the expected result.
    EXPECT_THAT(game.log.TakeWarnings(), testing::Contains(testing::HasSubstr("UI_Guide6 stops")));
    game.Tap("Bar_Research");
    EXPECT_TRUE(Shows("UI_Intensify"));
}

} // namespace
