/*
 * Keeps an agent's place and way in a Detour corridor, whose start is the agent and whose target
 * is the destination. Adopt must come first for a new mesh, to set the corridor on a polygon of
 * it; after that Slide moves the start and Towards the target. Towards searches only when the
 * destination has strayed too far, and otherwise mends the way it has and answers with the leg to
 * the next corner.
 */
#include "engine/physics/Route.h"

#include "engine/physics/Walker.h"

namespace {

constexpr int longestPath = 256, cornersAhead = 3;
// An end of the way that moves less than this is dragged along; further, and the way is searched anew.
constexpr float longestDrag = 1.5f;
constexpr float shortcutInterval = 0.4f, shortcutRange = 20;

Vec3 OnMesh(Vec2 place)
{
    return {place.x, 0, place.y};
}

Route::Leg LegOf(Vec2 from, Vec2 corner, Vec2 end)
{
    // Beyond the corner the distance is taken as straight: from (0, 0) by (3, 4) to (3, 10) it is
    // 5 + 6 = 11. Standing on the corner gives an empty leg, as there is no direction to divide
    // out.
    const float distance = glm::distance(from, corner);
    return distance > 0 ? Route::Leg{(corner - from) / distance, distance + glm::distance(corner, end)} : Route::Leg{};
}

} // namespace

Route::Route()
{
    corridor.init(longestPath);
}

void Route::Adopt(const NavMesh* mesh, Vec2 place)
{
    // A shove ends at a wall, and does not come out on its far side.
    if (!mesh || (IsOn(mesh) && glm::distance(place, position) < longestDrag)) {
        Slide(mesh, place);
    } else {
        const NavMesh::Place nearest = mesh->Nearest(place);
        corridor.reset(nearest.polygon, &nearest.point.x);
        position = OnGround(nearest.point);
        // The old way does not start from here, so the next Towards has to search.
        searchedFor.reset();
    }
    adoptedMesh = mesh;
}

void Route::Slide(const NavMesh* mesh, Vec2 place)
{
    position = place;
    if (!mesh)
        return;
    const Vec3 to = OnMesh(place);
    corridor.movePosition(&to.x, mesh->Query(), mesh->Filter());
    // The corridor stops at walls, so the place reached can differ from the one asked for and is
    // read back.
    position = {corridor.getPos()[0], corridor.getPos()[2]};
}

Route::Leg Route::Towards(const NavMesh* mesh, Vec2 destination, float delta)
{
    if (!mesh)
        return LegOf(position, destination, destination);

    // Measured from the place last searched for, not the one last followed, so small moves add up:
    // a destination that moves 0.4 at a time is dragged at 0.4, 0.8 and 1.2, and searched for at
    // 1.6.
    if (!searchedFor || glm::distance(*searchedFor, destination) > longestDrag) {
        Search(*mesh, destination);
    } else if (followed != destination) {
        const Vec3 to = OnMesh(destination);
        corridor.moveTargetPosition(&to.x, mesh->Query(), mesh->Filter());
    }
    followed = destination;

    Vec3 corners[cornersAhead];
    unsigned char flags[cornersAhead];
    dtPolyRef polygons[cornersAhead];
    const int count = corridor.findCorners(&corners[0].x, flags, polygons, cornersAhead, mesh->Query(), mesh->Filter());
    if (count == 0)
        return {};

    const Vec3 end(corridor.getTarget()[0], 0, corridor.getTarget()[2]);
    sinceShortcut += delta;
    // With a single corner left there is nothing to shorten, and the visibility step below needs
    // the second corner.
    if (count > 1 && sinceShortcut >= shortcutInterval) {
        sinceShortcut = 0;
        if (!TakeStraightWay(*mesh, end)) {
            corridor.optimizePathTopology(mesh->Query(), mesh->Filter());
            corridor.optimizePathVisibility(&corners[1].x, shortcutRange, mesh->Query(), mesh->Filter());
        }
    }
    // The corners were found before any shortcut, so a shortened way shows from the next call on.
    return LegOf(position, OnGround(corners[0]), OnGround(end));
}

void Route::Search(const NavMesh& mesh, Vec2 destination)
{
    // Noted before the outcome is known, so a search that finds nothing is not repeated until the
    // destination has moved far enough.
    searchedFor = destination;
    NavMesh::Place end = mesh.Nearest(destination);
    if (TakeStraightWay(mesh, end.point))
        return;

    dtPolyRef path[longestPath];
    int length = 0;
    mesh.Query()->findPath(corridor.getFirstPoly(), end.polygon, corridor.getPos(), &end.point.x, mesh.Filter(), path,
                           &length, longestPath - 1);
    if (length == 0)
        return;
    // A path that ends in another polygon is only partial, so the target becomes the point of its
    // last polygon nearest to the one wanted.
    if (const Vec3 wanted = end.point; path[length - 1] != end.polygon)
        mesh.Query()->closestPointOnPoly(path[length - 1], &wanted.x, &end.point.x, nullptr);
    corridor.setCorridor(&end.point.x, path, length);
}

bool Route::TakeStraightWay(const NavMesh& mesh, const Vec3& end)
{
    dtPolyRef path[longestPath];
    int length = 0;
    float share = 0;
    Vec3 normal;
    mesh.Query()->raycast(corridor.getFirstPoly(), corridor.getPos(), &end.x, mesh.Filter(), &share, &normal.x, path,
                          &length, longestPath - 1);
    // Detour gives a share below 1 when a wall stops the ray: at 0.6 the way is blocked after 60
    // percent of it, and the corridor stays as it was.
    if (share < 1 || length == 0)
        return false;
    corridor.setCorridor(&end.x, path, length);
    return true;
}
