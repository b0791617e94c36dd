/*
 * Builds a field of coloured triangles on the first AddTo and hands the same model to the list
 * from then on, so fields changed later do not alter it. Shape and colours both come from the
 * seed, so equal fields give equal ground.
 */
#include "engine/render/Ground.h"

#include "engine/render/Dice.h"
#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Ground);

namespace {

// It lies just under its node, so that what is painted at the same height shows.
constexpr float sunk = 0.02f;
constexpr int mostFacetsAcross = 128;

Dice DiceAt(glm::ivec2 cell, int seed)
{
    // Unsigned arithmetic lets negative cells and large products wrap, where signed overflow would
    // be undefined.
    return Dice(uint32_t(cell.x) * 73856093u ^ uint32_t(cell.y) * 19349663u ^ uint32_t(seed) * 83492791u);
}

float SmoothNoise(Vec2 point, int seed)
{
    const glm::ivec2 cell = glm::floor(point);
    // Smoothstep flattens the blend at cell borders, so the noise shows no creases there.
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto at = [&](int x, int y) { return DiceAt(cell + glm::ivec2(x, y), seed).Value(); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

} // namespace

void Ground::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    REQUIRED_FIELDS(colors);
    FIELDS(size, facet, patch, speckle, seed);
}

void Ground::AddTo(SceneList& list)
{
    if (!model)
        model = std::make_shared<Model>(Build());
    list.AddModel(model, GetNode().WorldMatrix(), {});
}

Model Ground::Build() const
{
    // A size of 200 with facets of 3 gives 66 cells, each stretched to about 3.03 so that they
    // fill the field exactly.
    const glm::ivec2 cells = glm::clamp(size / facet, 1.0f, float(mostFacetsAcross));
    const auto corner = [&](int x, int y) {
        // The rim stays straight. Inner corners move by less than a quarter of a cell, too little
        // for cells to fold over.
        const bool isInner = x > 0 && y > 0 && x < cells.x && y < cells.y;
        const Vec2 shift = isInner ? Vec2(DiceAt({x, y}, seed + 1).InCube()) * 0.24f : Vec2(0);
        return ((Vec2(x, y) + shift) / Vec2(cells) - 0.5f) * size;
    };

    Model field;
    Dice dice(seed);
    const auto addFacet = [&](Vec2 a, Vec2 b, Vec2 c) {
        const Color color = ColorAt((a + b + c) / 3.0f);
        const Vec3 shade = Vec3(color.r, color.g, color.b) * dice.Between({1 - speckle, 1 + speckle});
        // Corners are not shared between facets, because each facet has one colour of its own.
        for (const Vec2 point : {a, b, c}) {
            field.indices.push_back(uint32_t(field.vertices.size()));
            field.vertices.push_back({{point.x, -sunk, point.y}, Vec4(glm::min(shade, 1.0f) * 255.0f, 0)});
        }
    };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            Vec2 around[] = {corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)};
            // Turning the corners by 0 or 1 picks which diagonal splits the cell and keeps the
            // winding.
            std::ranges::rotate(around, around + dice.Index(2));
            addFacet(around[0], around[1], around[2]);
            addFacet(around[0], around[2], around[3]);
        }
    }
    field.Measure();
    return field;
}

Color Ground::ColorAt(Vec2 point) const
{
    if (colors.empty())
        return {};
    // With three colours, noise of 0.75 gives 1.5, halfway between the second and the third. A
    // single colour gives 0, and the limit below keeps the index in range.
    const float place = SmoothNoise(point / patch, seed) * float(colors.size() - 1);
    const auto index = size_t(place);
    return Mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(place));
}
