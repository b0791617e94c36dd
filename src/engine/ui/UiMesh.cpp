/*
 * Starts from the first quad's box, so that the default Rect never widens the result.
 */
#include "engine/ui/UiMesh.h"

#include "engine/ui/UiPolygon.h"

Rect UiMesh::Bounds() const
{
    Rect bounds = quads.empty() ? Rect() : BoundsOf(quads[0].corners);
    for (const Quad& quad : quads)
        bounds = bounds.Union(BoundsOf(quad.corners));
    return bounds;
}
