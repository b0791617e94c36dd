/*
 * Checks the seeded generator: equal seeds give equal sequences, and ranges reach their ends as
 * intended. Seed comes before the draws, so the results are the same in every run.
 */
#include "engine/platform/Random.h"

#include "engine/base/Service.h"

#include <climits>
#include <set>

TEST(Random, ASeedRepeatsItsNumbers)
{
    ServiceScope run;
    const auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        // Braces evaluate from left to right, so the three draws keep their order.
        return std::vector{Random::Range(INT_MIN, INT_MAX), Random::Range(0, 1000), Random::Range(0, 1000)};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(Random, RangesReachExactlyTheirValues)
{
    ServiceScope run;
    Random::Seed(1);
    std::set<int> rising, falling;
    std::set<std::string> orders;
    for (int draw = 0; draw < 200; ++draw) {
        rising.insert(Random::Range(-1, 2));
        // The first bound is included and the second is not, even when falling: 2, 1, 0 but never
        // -1.
        falling.insert(Random::Range(2, -1));
        std::string order = "abc";
        Random::Shuffle(order);
        orders.insert(order);
        EXPECT_NEAR(Random::Range(4.f, 2.f), 3, 1);
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
    // Three letters have 3! = 6 orders, and 200 shuffles must meet them all.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(Random::Range(5, 5), 5);
}
