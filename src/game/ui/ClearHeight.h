#pragma once

#include <optional>
#include <span>

// A stretch of height, from `low` up to `high`.
struct Span {
    float low = 0, high = 0;
};

// The height for the middle of something `half` high that lies inside `within`, keeps `clearance` from each of
// `avoid`, and is the nearest to `wanted` of all such heights. None when there is none.
std::optional<float> NearestClearHeight(float wanted, float half, Span within, std::span<const Span> avoid,
                                        float clearance);
