/*
 * Gives each test a freshly launched game with one Arena, and steps it frame by frame until a
 * condition holds. The state and health waits both go through RunUntil, which counts unscaled
 * frame time, so a time scale does not stretch its patience.
 */
#pragma once

#include "engine/scene/Time.h"
#include "game/GameTest.h"
#include "support/Arena.h"

// The shipped units on an Arena.
class ArenaTest : public GameTest {
protected:
    static constexpr BattleCamp PC = BattleCamp::PC, AI = BattleCamp::AI;

    void SetUp() override { NewArena(); }
    void NewArena(uint64_t seed = 1)
    {
        // The old arena goes before the relaunch, and the new one is built only after the seed is
        // set.
        arena.reset();
        Launch();
        Random::Seed(seed);
        arena.emplace();
    }

    // Answers the real seconds that it took, and fails the test after `patience` of them.
    template <class Condition>
    double RunUntil(Condition condition, double patience = 10)
    {
        int frames = 0;
        for (; !condition() && frames * frameLength < patience; ++frames)
            Frames();
        EXPECT_TRUE(condition()) << "not within " << patience << " seconds";
        return frames * frameLength;
    }
    double RunUntilState(const BaseSoldier& soldier, std::string_view state)
    {
        SCOPED_TRACE(state);
        return RunUntil([&] { return soldier.IsInState(state); });
    }
    double RunUntilHurt(const BaseSoldier& soldier)
    {
        // The health is noted once, as the wait begins, so a loss from before it does not count.
        return RunUntil([&, before = HealthOf(soldier)] { return HealthOf(soldier) < before; });
    }
    static float HealthOf(const BaseSoldier& soldier) { return soldier.soldierProperty->CurHealth; }

    std::optional<Arena> arena;
};
