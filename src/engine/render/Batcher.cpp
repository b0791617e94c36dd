/*
 * Add puts each shape into a batch picked by Choose, which looks back through the batches in use
 * for the earliest one that keeps the shape above everything it overlaps. Batches are drawn in
 * order, and shapes within one in the order they were added.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons, so shapes that merely share an edge do not overlap.
    return a.min.y < b.max.y && b.min.y < a.max.y && a.min.x < b.max.x && b.min.x < a.max.x;
}

bool LiesUnder(const Batcher::Batch& batch, const Rect& bounds)
{
    // The latest shapes are the likeliest to be near.
    return Overlap(batch.bounds, bounds) && std::any_of(batch.shapes.rbegin(), batch.shapes.rend(),
                                                        [&](const Rect& shape) { return Overlap(shape, bounds); });
}

} // namespace

void Batcher::Add(unsigned texture, const Rect& bounds, std::span<const uint32_t> indices)
{
    Batch& batch = Choose(texture, bounds);
    // A batch without a texture takes on that of the first shape that has one.
    if (texture != anyTexture)
        batch.texture = texture;
    // A reused batch still holds its old bounds, so the first shape replaces them.
    batch.bounds = batch.shapes.empty() ? bounds : batch.bounds.Union(bounds);
    batch.shapes.push_back(bounds);
    batch.indices.insert(batch.indices.end(), indices.begin(), indices.end());
}

// The earliest batch that will do leaves the most freedom to what comes on top.
Batcher::Batch& Batcher::Choose(unsigned texture, const Rect& bounds)
{
    const auto fits = [texture](const Batch& batch) {
        return batch.texture == texture || batch.texture == anyTexture || texture == anyTexture;
    };
    const auto end = batches.begin() + used;
    const auto first = std::find_if(batches.begin(), end, fits);
    if (first != end) {
        // Walks down to the topmost batch that lies under the shape, then takes the first fit from
        // there up. With batches A, B, a new A shape over B finds none and opens a third; clear of
        // B, it joins the first.
        auto lowest = end - 1;
        while (lowest != first && !LiesUnder(*lowest, bounds))
            --lowest;
        if (const auto chosen = std::find_if(lowest, end, fits); chosen != end)
            return *chosen;
    }

    if (used == batches.size())
        batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = anyTexture;
    batch.indices.clear();
    batch.shapes.clear();
    return batch;
}
