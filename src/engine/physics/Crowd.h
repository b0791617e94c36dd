#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/physics/Steering.h"

#include <vector>

class NavAgent;
class NavMesh;
class NavObstacle;
class NavSurface;

// Moves all agents together, once a frame. Each decides from where the others were before any of them moved.
class Crowd {
public:
    void Add(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void SetSurface(NavSurface& value);

    void Update(float delta);

private:
    template <class Member>
    static void DropIdle(std::vector<Ref<Member>>& members);

    void Move(NavSurface* ground, float delta);
    void SortIntoCells();
    glm::ivec2 CellAt(Vec2 position) const;
    void FindNeighbours(const Walker& walker, float delta);

    std::vector<Ref<NavAgent>> agents;
    std::vector<Ref<NavObstacle>> obstacles;
    Ref<NavSurface> surface;

    // The agents in their order, then the obstacles, and the mesh that each agent walks on.
    std::vector<Walker> walkers;
    std::vector<const NavMesh*> meshes;
    // The walkers row by row and cell by cell, and where each cell starts among them.
    std::vector<const Walker*> sorted, neighbours, close;
    std::vector<int> cellStarts;
    Rect bounds;
    glm::ivec2 cellCount{0};
    float cellSize = 1, largestRadius = 0;
};
