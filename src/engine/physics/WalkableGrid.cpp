/*
 * Records which squares of ground can be walked on and turns them into a navigation mesh with
 * Recast and Detour. Shapes are marked one after another into a row-by-row array, where a later
 * mark overwrites an earlier one, so the order of the calls matters. Building a mesh only reads
 * that array, so the same grid can give several meshes with different clearances.
 */
#include "engine/physics/WalkableGrid.h"

#include "engine/physics/NavMesh.h"
#include "engine/physics/Walker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace {

constexpr float finestCell = 0.05f;
// The mesh is flat, but the builder thinks in layers of cells.
constexpr float layerHeight = 0.01f;
// The floor cells all lie at one height with nothing above them, so neighbours connect under both
// limits.
constexpr int headroomLayers = 3, climbLayers = 1;
// In cells.
constexpr int smallestIsland = 64, smallestRegion = 400, longestEdge = 24;
// Outlines may stray this many cells from the edge of the cells, and so cut corners round scenery: coarser ones let
// walkers graze it.
constexpr float outlineError = 0.6f;

template <class T>
auto Owned(T* object, void (*release)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

std::unique_ptr<NavMesh> MeshOf(rcPolyMesh& polygons)
{
    // Recast leaves the flags at zero, and Detour's default filter passes only polygons that share
    // a flag with it.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.walkableHeight = params.walkableClimb = 1;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    return dtCreateNavMeshData(&params, &data, &size) ? std::make_unique<NavMesh>(data, size) : nullptr;
}

} // namespace

// `count` divides by the raised `this->cell`, not by the argument, and `cells` needs `count`, so
// the members must stay declared in this order. A side of 10.2 with cells of 0.5 gets 21 of them,
// the last reaching past the edge.
WalkableGrid::WalkableGrid(Rect area, float cell, bool walkable)
    : area(area), cell(std::max(cell, finestCell)), count(glm::max(glm::ceil(area.Size() / this->cell), 1.0f)),
      cells(count.x * count.y, walkable)
{
}

void WalkableGrid::Mark(const Shape& shape, bool walkable)
{
    const Vec2 middle = OnGround(shape.center) - area.min, extent = OnGround(shape.Extent());
    // With both ends clamped to the grid, a shape that lies wholly outside leaves an empty range.
    const glm::ivec2 low = glm::clamp((middle - extent) / cell, Vec2(0), Vec2(count));
    const glm::ivec2 high = glm::clamp(glm::ceil((middle + extent) / cell), Vec2(0), Vec2(count));
    for (int z = low.y; z < high.y; ++z) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 place = area.min + (Vec2(x, z) + 0.5f) * cell;
            const Vec3 nearest = shape.NearestPoint({place.x, shape.center.y, place.y});
            // The shape must come within half a cell of the middle: with cells of 0.5, one that is
            // 0.2 away marks the cell and one that is 0.3 away does not.
            if (glm::distance(OnGround(nearest), place) <= cell * 0.5f)
                cells[z * count.x + x] = walkable;
        }
    }
}

std::unique_ptr<NavMesh> WalkableGrid::ToMesh(float clearance) const
{
    rcContext context(false);
    // The floor is one layer thick and starts a layer below zero, which puts its top at height 0.
    const float low[] = {area.min.x, -layerHeight, area.min.y}, high[] = {area.max.x, 1, area.max.y};
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, count.x, count.y, low, high, cell, layerHeight))
        return nullptr;
    for (int z = 0; z < count.y; ++z)
        for (int x = 0; x < count.x; ++x)
            if (cells[z * count.x + x])
                rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, climbLayers);

    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads what the one before it built, and the first failure skips the rest. The
    // clearance is rounded up to whole cells: 0.3 with cells of 0.25 takes off 2 cells, or 0.5. A
    // grid with nothing left to walk on has no outlines and gives null.
    const bool built = rcBuildCompactHeightfield(&context, headroomLayers, climbLayers, *field, *open) &&
                       rcErodeWalkableArea(&context, int(std::ceil(clearance / cell)), *open) &&
                       rcBuildDistanceField(&context, *open) &&
                       rcBuildRegions(&context, *open, 0, smallestIsland, smallestRegion) &&
                       rcBuildContours(&context, *open, outlineError, longestEdge, *outlines) && outlines->nconts > 0 &&
                       rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons);
    return built ? MeshOf(*polygons) : nullptr;
}
