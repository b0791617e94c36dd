/*
 * Works its arrangement out on the first call to AddTo and keeps it, so later frames only multiply
 * the stored placements by the node's current world matrix. Moving the node therefore moves the
 * whole arrangement without new throws of the dice.
 */
#include "engine/render/Scatter.h"

#include "engine/render/Dice.h"
#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Scatter);

namespace {

constexpr int triesForEach = 20;

} // namespace

void Scatter::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    REQUIRED_FIELDS(models);
    FIELDS(count, seed, area, scale, clear, spacing, tints);
}

void Scatter::AddTo(SceneList& list)
{
    if (!items)
        Arrange();
    for (const Item& item : *items)
        list.AddModel(models[item.model], GetNode().WorldMatrix() * item.placement, {.tint = item.tint});
}

void Scatter::Arrange()
{
    items.emplace();
    std::erase(models, nullptr);
    Dice dice(seed);
    // With a count of 10 this makes at most 200 tries, so it ends even where the bare rectangles
    // and the spacing leave no room.
    for (int tries = count * triesForEach; tries > 0 && std::ssize(*items) < count && !models.empty(); --tries) {
        const Vec2 point = Vec2(dice.InCube()) * area * 0.5f;
        if (!HasRoomAt(point))
            continue;
        // The throws run in a fixed order: heading, size, model, tint. Changing that order changes
        // what a seed gives.
        const float heading = dice.Value() * 360, size = dice.Between(scale);
        items->push_back({dice.Index(models.size()), Compose({point.x, 0, point.y}, {0, heading, 0}, Vec3(size)),
                          tints.empty() ? Color() : tints[dice.Index(tints.size())]});
    }
}

bool Scatter::HasRoomAt(Vec2 point) const
{
    const auto covers = [&](Vec4 bare) { return Rect{{bare.x, bare.y}, {bare.z, bare.w}}.Contains(point); };
    const auto crowds = [&](const Item& item) {
        return glm::distance(Vec2(item.placement[3].x, item.placement[3].z), point) < spacing;
    };
    return std::ranges::none_of(clear, covers) && (spacing <= 0 || std::ranges::none_of(*items, crowds));
}
