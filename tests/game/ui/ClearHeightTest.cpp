/*
 * Checks, case by case, that NearestClearHeight finds the position closest to the one wanted that
 * stays inside the bounds and clear of the spans to avoid, or none.
 */
#include "game/ui/ClearHeight.h"

#include <gmock/gmock.h>

namespace {

TEST(ClearHeight, TakesTheNearestHeightThatKeepsClearOfEverythingAndInside)
{
    struct Case {
        const char* what;
        float wanted;
        std::vector<Span> avoid;
        std::optional<float> found;
    };
    // Something 20 high, 5 clear of what it avoids, between -100 and 100: its middle lies between -90 and 90.
    const std::vector<Case> cases = {
        {"nothing in the way", 30, {}, 30},
        {"clear of what lies apart", 30, {{50, 60}, {-20, 0}}, 30},
        {"touching counts as clear", 30, {{45, 60}}, 30},
        {"moved down, the nearer way", 30, {{25, 60}}, 10},
        {"moved up, the nearer way", 30, {{0, 35}}, 50},
        {"past two that leave no room between", 30, {{20, 40}, {44, 60}}, 5},
        {"into the gap between two", 30, {{-20, 20}, {55, 80}}, 35},
        {"a gap too narrow is passed", 30, {{-20, 20}, {45, 80}}, -35},
        {"kept inside at the top", 95, {}, 90},
        {"kept inside at the bottom", -95, {}, -90},
        {"to the edge when the only room is there", 80, {{-100, 70}}, 85},
        {"none when nothing is clear", 0, {{-100, 100}}, std::nullopt},
        {"none when the rest is too narrow", 0, {{-100, 60}, {70, 100}}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The 10 is half the height and the 5 the clearance, which applies to avoided spans but
        // not to the bounds.
        const std::optional<float> found = NearestClearHeight(test.wanted, 10, {-100, 100}, test.avoid, 5);
        ASSERT_EQ(found.has_value(), test.found.has_value());
        if (found)
            EXPECT_FLOAT_EQ(*found, *test.found);
    }
}

} // namespace
