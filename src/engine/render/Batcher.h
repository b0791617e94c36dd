#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

// Sorts shapes into as few runs of one texture as their overlaps allow: a shape may be drawn earlier than its turn
// when nothing that it passes lies under it.
class Batcher {
public:
    // Stands for the texture of a shape that does not look at any.
    static constexpr unsigned anyTexture = 0;

    struct Batch {
        unsigned texture = anyTexture;
        std::vector<uint32_t> indices;
        std::vector<Rect> shapes;
        Rect bounds;
    };

    void Clear() { used = 0; }
    void Add(unsigned texture, const Rect& bounds, std::span<const uint32_t> indices);

    std::span<const Batch> Batches() const { return {batches.data(), used}; }

private:
    Batch& Choose(unsigned texture, const Rect& bounds);

    // Those beyond `used` are kept for their memory.
    std::vector<Batch> batches;
    size_t used = 0;
};
