/*
 * Turns scenery colliders into one walkable mesh per clearance, and picks the mesh that suits a
 * walker's radius. Rebuild gathers the shapes, marks them on a grid, ground before obstacles, and
 * has the grid make the meshes. Mesh triggers this on first demand, so a lookup works even before
 * the scene's start, and later lookups share the result until the next Rebuild.
 */
#include "engine/physics/NavSurface.h"

#include "engine/base/Log.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Crowd.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/WalkableGrid.h"
#include "engine/scene/Node.h"

#include <algorithm>

REGISTER_COMPONENT(NavSurface);

namespace {

// Walkers pass below scenery that starts higher than this.
constexpr float headroom = 2;

std::vector<Shape> SceneryOn(LayerMask layers)
{
    std::vector<Shape> shapes;
    for (const Proxy* proxy : Service<CollisionWorld>().OnLayers(layers))
        if (!proxy->body && !proxy->collider->IsTrigger())
            shapes.push_back(proxy->shape);
    return shapes;
}

} // namespace

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

void NavSurface::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(size, ground, obstacles, clearances, cell);
}

void NavSurface::OnEnable()
{
    Service<Crowd>().SetSurface(*this);
}

void NavSurface::Rebuild()
{
    // Set even if nothing turns out walkable, so that Mesh does not build again at every call.
    built = true;
    const Vec3 middle = GetNode().Position();
    WalkableGrid grid({OnGround(middle) - size * 0.5f, OnGround(middle) + size * 0.5f}, cell, ground == LayerMask());
    for (const Shape& shape : SceneryOn(ground))
        grid.Mark(shape, true);
    // With the node at height 1, a shape whose lowest point is at 3 is passed under and leaves no
    // mark.
    for (const Shape& shape : SceneryOn(obstacles))
        if (shape.center.y - shape.Extent().y < middle.y + headroom)
            grid.Mark(shape, false);

    std::vector<float> sorted = clearances.empty() ? std::vector<float>{0} : clearances;
    std::ranges::sort(sorted);
    // Destroys the old meshes, so a pointer that Mesh returned earlier must not be used after
    // this.
    meshes.clear();
    for (const float clearance : sorted)
        if (auto mesh = grid.ToMesh(clearance))
            meshes.push_back({clearance, std::move(mesh)});
    if (meshes.empty())
        Log::Error("NavSurface on {}: nothing is walkable", GetNode().Path());
}

const NavMesh* NavSurface::Mesh(float radius)
{
    if (!built)
        Rebuild();
    if (meshes.empty())
        return nullptr;
    // The layers are in ascending order, so the first fit is the tightest: of 0.5, 0.75 and 1.1, a
    // radius of 0.6 gets 0.75, and a radius of 2 falls back to 1.1.
    const auto holds = std::ranges::find_if(meshes, [radius](const Layer& layer) { return layer.clearance >= radius; });
    return (holds == meshes.end() ? meshes.back() : *holds).mesh.get();
}

std::optional<Vec3> NavSurface::NearestWalkable(Vec3 point, float radius)
{
    const NavMesh* mesh = Mesh(radius);
    if (!mesh)
        return std::nullopt;
    const Vec2 nearest = OnGround(mesh->Nearest(OnGround(point)).point);
    return Vec3(nearest.x, point.y, nearest.y);
}
