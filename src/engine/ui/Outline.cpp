/*
 * Rebuilds a mesh as shifted, tinted copies followed by the original quads.
 */
#include "engine/ui/Outline.h"

#include <numbers>

REGISTER_COMPONENT(Outline);

namespace {

constexpr int copiesAround = 8;

} // namespace

void Outline::Fields(FieldList& fields)
{
    MeshEffect::Fields(fields);
    FIELDS(color, width, offset);
}

void Outline::SetColor(Color value)
{
    color = value;
    InvalidateMesh();
}

void Outline::ModifyMesh(UiMesh& mesh)
{
    // Emptied first so that the copies come before the originals and lie behind them.
    const std::vector<UiMesh::Quad> original = std::exchange(mesh.quads, {});
    for (int copy = 0; copy < (width > 0 ? copiesAround : 1); ++copy) {
        // Steps of 45 degrees: copy 2 is at 90 and shifts straight along y by `width`.
        const float angle = 2 * std::numbers::pi_v<float> * copy / copiesAround;
        const Vec2 shift = offset + width * Vec2(std::cos(angle), std::sin(angle));
        for (UiMesh::Quad quad : original) {
            quad.isOutline = true;
            for (UiVertex& corner : quad.corners) {
                corner.position += shift;
                // Multiplying the alphas keeps see-through corners see-through in the copies.
                corner.color = color.WithAlpha(color.a * corner.color.a);
            }
            mesh.quads.push_back(std::move(quad));
        }
    }
    mesh.quads.insert(mesh.quads.end(), original.begin(), original.end());
}
