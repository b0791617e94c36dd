/*
 * Draws every number from one shared generator, so the order of calls decides who gets which
 * number.
 */
#include "engine/platform/Random.h"

#include "engine/base/Service.h"

#include <random>

namespace {

// The standard fixes this generator's numbers but not its distributions, so those are written out here.
struct RandomState {
    std::mt19937_64 generator{std::random_device()()};
};

uint64_t NextBits()
{
    return Service<RandomState>().generator();
}

} // namespace

void Random::Seed(uint64_t seed)
{
    Service<RandomState>().generator.seed(seed);
}

float Random::Value()
{
    // A float holds whole numbers of 24 bits exactly, so both 0 and 1 can come out.
    constexpr uint64_t largest = (1 << 24) - 1;
    return static_cast<float>(NextBits() & largest) / static_cast<float>(largest);
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max)
{
    if (min == max)
        return min;
    // Computed in 64 bits, since the distance between two ints can overflow an int. Range(5, 2)
    // has a count of 3 and gives 5, 4 or 3.
    const auto count = static_cast<uint64_t>(std::abs(int64_t{max} - min));
    const auto steps = static_cast<int64_t>(NextBits() % count);
    return static_cast<int>(min < max ? min + steps : min - steps);
}

Vec2 Random::InsideUnitCircle()
{
    // Points in the square's corners are thrown away, which leaves the circle evenly covered.
    while (true) {
        const float x = Range(-1.f, 1.f);
        const float y = Range(-1.f, 1.f);
        if (x * x + y * y <= 1)
            return {x, y};
    }
}
