/*
 * Turns the progress numbers into vertex opacity. LateUpdate gathers them, with the kind of
 * disappearance from the area above, into one snapshot and asks for a new mesh only when that
 * differs from the last. ModifyMesh then cuts the quads into small cells and dims each corner by
 * the snapshot, since opacity can only vary between vertices.
 */
#include "game/ui/effects/ShaderExtension.h"

#include "engine/scene/Node.h"
#include "game/warmap/panels/UI_Area.h"

#include <glm/gtc/noise.hpp>

REGISTER_COMPONENT(ShaderExtension);

namespace {

// In canvas units.
constexpr float cellSize = 14, patchSize = 110;
// The share of a dissolve that one spot takes to go.
constexpr float meltWidth = 0.2f;

UiVertex Between(const UiVertex& from, const UiVertex& to, float share)
{
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            Mix(from.color, to.color, share)};
}

void AddCells(const UiMesh::Quad& quad, std::vector<UiMesh::Quad>& cells)
{
    const UiVertex* corners = quad.corners;
    // Rounds down but keeps at least one cell each way, which also avoids a division by zero
    // below: 100 units give 7 cells, 5 units give 1.
    const glm::ivec2 count = glm::max(glm::abs(corners[2].position - corners[0].position) / cellSize, 1.0f);
    const auto at = [&](int column, int row) {
        const Vec2 share = Vec2(column, row) / Vec2(count);
        return Between(Between(corners[0], corners[3], share.x), Between(corners[1], corners[2], share.x), share.y);
    };
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
            cells.push_back({{at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y)}, quad.texture});
}

} // namespace

bool ShaderExtension::Progress::HasBegun() const
{
    if (type == DisappearType::Dissolve)
        return dissolved > 0;
    return type == DisappearType::Fade && (fromLow != Vec2(0) || fromHigh != Vec2(0));
}

float ShaderExtension::Progress::OpacityAt(Vec2 point, const Rect& bounds) const
{
    if (type == DisappearType::Dissolve) {
        const float lastsUntil = std::clamp(0.5f + 0.7f * glm::perlin(point / patchSize), 0.0f, 1.0f);
        // The extra meltWidth lets the last spots finish. A spot with lastsUntil 0.5 is half gone
        // at 0.5, as 1 + (0.5 - 0.6) / 0.2 = 0.5; at 0 every spot is whole, and at 1 even one that
        // lasts until 1 is gone.
        return std::clamp(1 + (lastsUntil - dissolved * (1 + meltWidth)) / meltWidth, 0.0f, 1.0f);
    }
    const Vec2 share = (point - bounds.min) / bounds.Size();
    // The factor 2 carries the fade right across. With fromLow 0.5 and steepness 2, opacity rises
    // from 0 in the middle to 1 at the far edge.
    const Vec2 depth = glm::max(2.0f * fromLow - share, 2.0f * fromHigh - (1.0f - share));
    const Vec2 opacity = glm::clamp(1.0f - depth * steepness, 0.0f, 1.0f);
    return opacity.x * opacity.y;
}

void ShaderExtension::Fields(FieldList& fields)
{
    MeshEffect::Fields(fields);
    FIELDS(DissolveValue, leftX, rightX, topY, bottomY, alphaSmooth);
}

void ShaderExtension::LateUpdate()
{
    const Ref<UI_Area> area = GetNode().GetInParents<UI_Area>();
    const DisappearType type = area ? area->disappearType : DisappearType::Null;
    // A steepness below 1 would leave part of the image visible when an edge value reaches 1.
    const Progress now{type, DissolveValue, {leftX, bottomY}, {rightX, topY}, std::max(alphaSmooth, 1.0f)};
    if (std::exchange(shown, now) != now)
        InvalidateMesh();
}

void ShaderExtension::ModifyMesh(UiMesh& mesh)
{
    const Rect bounds = mesh.Bounds();
    if (!shown.HasBegun() || bounds.IsEmpty())
        return;
    for (const UiMesh::Quad& quad : std::exchange(mesh.quads, {}))
        AddCells(quad, mesh.quads);
    // Opacity depends on position alone, so neighbouring cells agree at shared corners and show no
    // seams.
    for (UiMesh::Quad& cell : mesh.quads)
        for (UiVertex& corner : cell.corners)
            corner.color.a *= shown.OpacityAt(corner.position, bounds);
}
