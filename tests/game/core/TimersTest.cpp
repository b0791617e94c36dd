/*
 * Checks the lifetime of singletons and the countdowns of two timer managers: which clock they
 * follow, and how they end with their owner, their name or their manager. The timers append marks
 * to one string, so a single comparison shows both which of them fired and in what order.
 */
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Singleton.h"
#include "game/core/TimerManager.h"
#include "game/core/TimerManager_New.h"
#include "support/EngineTest.h"

namespace {

struct Counted : Singleton<Counted> {
    // Goes through Instance while the object is being set up, which works only if the singleton is
    // registered before Init runs.
    void Init() override { ++Instance().inits; }
    int inits = 0;
};

TEST(Singletons, EachRunStartsWithoutThem)
{
    for (int run = 0; run < 2; ++run) {
        Engine engine;
        EXPECT_FALSE(Counted::Exists());
        EXPECT_FALSE(TimerManager::Exists());
        Counted::Instance();
        EXPECT_EQ(Counted::Instance().inits, 1);
        EXPECT_EQ(TimerManager::Instance().GetNode().name, "TimerManager");
    }
}

class Timers : public EngineTest {
protected:
    // The action keeps a pointer to the fixture, so it must not run after the test has ended.
    Action Note(char mark)
    {
        return [this, mark] { fired += mark; };
    }

    Object owner;
    std::string fired;
};

TEST_F(Timers, AManagerOutlivesScenesAndRivalsUntilClosed)
{
    const Ref<TimerManager> first = TimerManager::Instance();
    // Puts a second manager into the scene, which must not take the place of the first.
    Build("TimerManager: {}");
    World::Current().UnloadScene();
    EXPECT_EQ(&TimerManager::Instance(), first.Get());

    first->ApplyTimer(&owner, 0, Note('a'));
    TimerManager::Close();
    EXPECT_NE(&TimerManager::Instance(), first.Get());
    // Gives the zero-second timer frames in which to fire; closing its manager has dropped it.
    Frames(2);
    EXPECT_EQ(fired, "");
}

TEST_F(Timers, FollowTheirClockAndEndWithTheirOwner)
{
    TimerManager& timers = TimerManager::Instance();
    Node& shortLived = Node::Create("owner");
    timers.ApplyTimer(&owner, 0, Note('0'));
    timers.ApplyTimer(&owner, 1, Note('s'));
    // The last argument makes the timer ignore the time scale, so it goes on while the game stands
    // still.
    timers.ApplyTimer(&owner, 1, Note('r'), true);
    timers.ApplyTimer(&shortLived, 1, Note('x'), true);
    EXPECT_EQ(fired, "");

    Time::SetScale(0);
    Run(0.9);
    EXPECT_EQ(fired, "0");
    // At 0.9 seconds the timer of this owner still has 0.1 to go, so 'x' never appears.
    shortLived.Destroy();
    Run(1);
    EXPECT_EQ(fired, "0r");
    Time::SetScale(2);
    // At double speed 0.6 seconds count as 1.2, enough for the one-second timer that stood still
    // at scale 0.
    Run(0.6);
    EXPECT_EQ(fired, "0rs");
}

TEST_F(Timers, ANameMeansTheFirstCountdownThatHasIt)
{
    TimerManager_New& timers = TimerManager_New::Instance();
    timers.BeginTimer(&owner, 1, Note('a'), "step");
    timers.BeginTimer(&owner, 2, Note('b'), "step");
    Run(0.5);
    // The first countdown has 0.5 seconds left and the second 1.5, so the result shows which one
    // the name finds.
    EXPECT_NEAR(timers.GetTimer("step"), 0.5, 1e-3);
    timers.ClearTimer("step");
    Run(2);
    EXPECT_EQ(fired, "b");
    EXPECT_EQ(timers.GetTimer("step"), -1);
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre("没有创建倒计时：step"));
}

TEST_F(Timers, ACallbackMayClearBeginAndFail)
{
    TimerManager_New& timers = TimerManager_New::Instance();
    // The callback changes the list of countdowns while it is being worked through, then throws.
    // The waiting 'x' is cleared, the new 'n' still fires, and the exception ends up as one logged
    // error.
    timers.BeginTimer(&owner, 0, [&] {
        timers.ClearTimer("");
        timers.BeginTimer(&owner, 0, Note('n'));
        throw std::runtime_error("broken");
    });
    timers.BeginTimer(&owner, 0, Note('x'));
    Frames(3);
    EXPECT_EQ(fired, "n");
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
