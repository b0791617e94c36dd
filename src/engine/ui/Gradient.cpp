/*
 * Tints the finished quads by height: in a span from 10 to 50, a corner at 40 gets the blend three
 * quarters of the way up. SetColors marks the mesh stale, since the colours are baked into it.
 */
#include "engine/ui/Gradient.h"

#include "engine/ui/UiPolygon.h"

REGISTER_COMPONENT(Gradient);

void Gradient::Fields(FieldList& fields)
{
    MeshEffect::Fields(fields);
    FIELDS(colorTop, colorBottom, perLetter);
}

void Gradient::SetColors(Color top, Color bottom)
{
    colorTop = top;
    colorBottom = bottom;
    InvalidateMesh();
}

void Gradient::ModifyMesh(UiMesh& mesh)
{
    const Rect whole = mesh.Bounds();
    for (UiMesh::Quad& quad : mesh.quads) {
        const Rect span = perLetter ? BoundsOf(quad.corners) : whole;
        // An empty span may have no height to divide by.
        if (quad.isOutline || span.IsEmpty())
            continue;
        for (UiVertex& corner : quad.corners)
            corner.color = corner.color * Mix(colorBottom, colorTop, (corner.position.y - span.min.y) / span.Size().y);
    }
}
