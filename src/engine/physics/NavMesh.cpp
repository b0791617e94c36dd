#include "engine/physics/NavMesh.h"

namespace {

constexpr int searchNodes = 4096;

} // namespace

NavMesh::NavMesh(unsigned char* data, int size)
{
    if (dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA)) || dtStatusFailed(query.init(&mesh, searchNodes)))
        throw std::runtime_error("the navigation mesh cannot be set up");
    const dtMeshHeader& header = *std::as_const(mesh).getTile(0)->header;
    bounds = {{header.bmin[0], header.bmin[2]}, {header.bmax[0], header.bmax[2]}};
}

NavMesh::Place NavMesh::Nearest(Vec2 position) const
{
    const Vec2 inside = glm::clamp(position, bounds.min, bounds.max);
    const Vec3 point(inside.x, 0, inside.y);
    Place place{.point = point};
    // A search finds whatever has its bounds in reach, so only an answer that is itself in reach is surely the nearest.
    for (float reach = 0.5f; reach < glm::length(bounds.Size()) * 4; reach *= 4) {
        const Vec3 extent(reach, 1, reach);
        query.findNearestPoly(&point.x, &extent.x, &filter, &place.polygon, &place.point.x);
        if (place.polygon && glm::distance(place.point, point) <= reach)
            break;
    }
    return place;
}
