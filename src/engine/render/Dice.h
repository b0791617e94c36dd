#pragma once

#include "engine/base/Math.h"

#include <cstdint>

// Random numbers for looks alone. They leave the run's own numbers untouched, so no effect can change an outcome.
class Dice {
public:
    explicit Dice(uint32_t seed) : state(seed) {}

    // From 0 up to 1.
    float Value()
    {
        uint32_t mixed = state += 0x9e3779b9u;
        mixed = (mixed ^ mixed >> 16) * 0x21f0aaadu;
        mixed = (mixed ^ mixed >> 15) * 0x735a2d97u;
        return float((mixed ^ mixed >> 15) >> 8) / float(1 << 24);
    }
    float Between(Vec2 range) { return glm::mix(range.x, range.y, Value()); }
    size_t Index(size_t count) { return size_t(double(Value()) * double(count)); }
    // Each coordinate from -1 to 1.
    Vec3 InCube() { return Vec3{Value(), Value(), Value()} * 2.0f - 1.0f; }

private:
    uint32_t state;
};
