#pragma once

#include "engine/physics/NavMesh.h"

#include <recastnavigation/DetourPathCorridor.h>

// One agent's place on the mesh and its way from there, kept from frame to frame and mended as both ends move. Without
// a mesh every place is walkable and every way straight.
class Route {
public:
    struct Leg {
        Vec2 direction{0};
        float distanceLeft = 0;
    };

    Route();

    Vec2 Position() const { return position; }
    bool IsOn(const NavMesh* mesh) const { return adoptedMesh == mesh; }
    // Goes on from a position that was not walked to.
    void Adopt(const NavMesh* mesh, Vec2 place);
    // Moves a short way, along any wall that it meets.
    void Slide(const NavMesh* mesh, Vec2 place);
    Leg Towards(const NavMesh* mesh, Vec2 destination, float delta);

private:
    void Search(const NavMesh& mesh, Vec2 destination);
    bool TakeStraightWay(const NavMesh& mesh, const Vec3& end);

    dtPathCorridor corridor;
    Ref<const NavMesh> adoptedMesh;
    Vec2 position{0}, followed{0};
    std::optional<Vec2> searchedFor;
    float sinceShortcut = 0;
};
