#include "game/ui/ClearHeight.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::optional<float> NearestClearHeight(float wanted, float half, Span within, std::span<const Span> avoid,
                                        float clearance)
{
    const float lowest = within.low + half, highest = within.high - half;
    const float reach = half + clearance;
    // The middle may touch the edges of what is kept clear, but not come inside.
    const auto isClear = [&](float middle) {
        return middle >= lowest && middle <= highest && std::ranges::none_of(avoid, [&](const Span& span) {
                   return middle > span.low - reach && middle < span.high + reach;
               });
    };
    // The nearest clear height is the wanted one, or it lies against the edge of something kept clear, or of `within`.
    std::vector<float> candidates{wanted, lowest, highest};
    for (const Span& span : avoid)
        candidates.insert(candidates.end(), {span.low - reach, span.high + reach});
    std::optional<float> nearest;
    for (const float middle : candidates)
        if (isClear(middle) && (!nearest || std::abs(middle - wanted) < std::abs(*nearest - wanted)))
            nearest = middle;
    return nearest;
}
