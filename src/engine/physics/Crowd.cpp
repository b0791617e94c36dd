/*
 * Steps all agents through each frame in short moves. Every move first plans all agents and
 * collects the obstacles as walkers, sorts these into a grid, and then steers and moves the agents
 * one by one with the neighbours found through that grid. The lists are members that each move
 * refills, so the order plan, sort, search has to stay.
 */
#include "engine/physics/Crowd.h"

#include "engine/physics/NavAgent.h"
#include "engine/physics/NavObstacle.h"
#include "engine/physics/NavSurface.h"
#include "engine/scene/Node.h"

#include <numeric>

namespace {

// A longer frame is walked in several moves, so that nobody steps through a neighbour.
constexpr float longestMove = 0.035f;
// The grid grows its cells rather than their number: walkers spread over 192 units get cells of 2,
// while a small group keeps 1.5.
constexpr float smallestCell = 1.5f, mostCellsAcross = 96;

} // namespace

void Crowd::Add(NavAgent& agent)
{
    agents.emplace_back(agent);
}

void Crowd::Add(NavObstacle& obstacle)
{
    obstacles.emplace_back(obstacle);
}

void Crowd::SetSurface(NavSurface& value)
{
    surface = value;
}

// Clearing `listed` here, not when a member is switched off, lets one that goes off and on again
// between two updates keep its single entry.
template <class Member>
void Crowd::DropIdle(std::vector<Ref<Member>>& members)
{
    std::erase_if(members, [](const Ref<Member>& member) {
        if (member)
            member->listed = member->IsRunning();
        return !member || !member->listed;
    });
}

void Crowd::Update(float delta)
{
    DropIdle(agents);
    DropIdle(obstacles);
    if (agents.empty())
        return;
    NavSurface* ground = surface && surface->IsRunning() ? surface.Get() : nullptr;
    // A delta of 0.1 gives 3 moves of about 0.033. A delta of 0 gives none, so the agents never
    // divide by a zero delta.
    const int moves = int(std::ceil(delta / longestMove));
    for (int i = 0; i < moves; ++i)
        Move(ground, delta / moves);
}

void Crowd::Move(NavSurface* ground, float delta)
{
    walkers.clear();
    meshes.clear();
    for (const Ref<NavAgent>& agent : agents) {
        meshes.push_back(ground ? ground->Mesh(agent->radius) : nullptr);
        walkers.push_back(agent->Plan(meshes.back(), delta));
    }
    for (const Ref<NavObstacle>& obstacle : obstacles) {
        const Vec2 position = OnGround(obstacle->GetNode().Position());
        // The sum is finite only if both parts are. A single NaN or infinity would spoil the
        // bounds of the whole grid.
        if (obstacle->IsInTheWay() && std::isfinite(position.x + position.y))
            walkers.push_back({.position = position, .radius = obstacle->radius, .pushable = false});
    }
    // The grid points into `walkers`, which must not grow from here until the last agent has
    // moved.
    SortIntoCells();

    for (size_t i = 0; i < agents.size(); ++i) {
        FindNeighbours(walkers[i], delta);
        agents[i]->Move(walkers[i], agents[i]->steering->Step(walkers[i], neighbours, close, delta), close, meshes[i],
                        delta);
    }
}

void Crowd::SortIntoCells()
{
    // There is a first walker, as Update returns early without agents.
    bounds = {walkers[0].position, walkers[0].position};
    largestRadius = 0;
    for (const Walker& walker : walkers) {
        bounds = bounds.Union({walker.position, walker.position});
        largestRadius = std::max(largestRadius, walker.radius);
    }
    cellSize = std::max({smallestCell, bounds.Size().x / mostCellsAcross, bounds.Size().y / mostCellsAcross});
    cellCount = glm::ivec2(bounds.Size() / cellSize) + 1;

    const auto startOf = [this](const Walker& walker) -> int& {
        const glm::ivec2 cell = CellAt(walker.position);
        return cellStarts[cell.y * cellCount.x + cell.x];
    };
    // A counting sort. Cells holding 2, 0 and 1 walkers count as 2, 0, 1, 0 and sum to the ends 2,
    // 2, 3, 3. Filling each cell backwards turns these into the starts 0, 2, 2, 3. The extra last
    // entry closes the last cell.
    cellStarts.assign(cellCount.x * cellCount.y + 1, 0);
    for (const Walker& walker : walkers)
        ++startOf(walker);
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    sorted.resize(cellStarts.back());
    for (const Walker& walker : walkers)
        sorted[--startOf(walker)] = &walker;
}

glm::ivec2 Crowd::CellAt(Vec2 position) const
{
    // Clamped because a search may reach beyond the outermost walkers.
    return glm::clamp(glm::ivec2((position - bounds.min) / cellSize), glm::ivec2(0), cellCount - 1);
}

void Crowd::FindNeighbours(const Walker& walker, float delta)
{
    neighbours.clear();
    close.clear();
    // Walkers are filed by their centres, so the search goes further by the largest radius to
    // catch a wide one whose edge alone is within reach.
    const float reach = walker.radius + (walker.IsStanding() ? 0 : Steering::sight), range = reach + largestRadius;
    const glm::ivec2 low = CellAt(walker.position - range), high = CellAt(walker.position + range);
    for (int row = low.y * cellCount.x; row <= high.y * cellCount.x; row += cellCount.x) {
        for (int i = cellStarts[row + low.x]; i < cellStarts[row + high.x + 1]; ++i) {
            const Walker* other = sorted[i];
            const float toEdge = glm::distance(other->position, walker.position) - other->radius;
            if (other == &walker || toEdge >= reach)
                continue;
            neighbours.push_back(other);
            if (toEdge < walker.radius + walker.speed * delta)
                close.push_back(other);
        }
    }
}
