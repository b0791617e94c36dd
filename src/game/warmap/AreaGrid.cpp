/*
 * Builds a table of a map's areas and answers which exist, which can be entered, where they lie
 * and how to walk between them. Cells are stored row by row in one vector, and the tests for
 * existence and passability go through At, which gives null off the map. Both searches step
 * through NeighboursOf: FindPath walks greedily and may fail, while ReachableFrom spreads out to
 * everything connected.
 */
#include "game/warmap/AreaGrid.h"

#include "engine/base/Strings.h"
#include "game/warmap/MapText.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

std::optional<AreaKey> AreaKey::Parse(std::string_view key)
{
    const std::vector<std::string_view> parts = Split(key, '-');
    if (parts.size() != 2)
        return std::nullopt;
    const auto row = ParseNumber<int>(parts[0]), column = ParseNumber<int>(parts[1]);
    if (!row || !column)
        return std::nullopt;
    return AreaKey{*row, *column};
}

std::string AreaKey::ToString() const
{
    return fmt::format("{}-{}", row, column);
}

std::array<AreaKey, 6> NeighboursOf(AreaKey area)
{
    const auto [r, c] = area;
    // An odd row stands half a step to the left, so it meets columns c - 1 and c above and below:
    // 3-2 touches 2-1, 2-2, 4-1 and 4-2, while 2-2 touches 1-2, 1-3, 3-2 and 3-3.
    if (r % 2 != 0)
        return {{{r, c - 1}, {r, c + 1}, {r - 1, c - 1}, {r - 1, c}, {r + 1, c - 1}, {r + 1, c}}};
    return {{{r, c - 1}, {r, c + 1}, {r - 1, c}, {r - 1, c + 1}, {r + 1, c}, {r + 1, c + 1}}};
}

Vec2 AreaPosition(const WarConfig& config, AreaKey area)
{
    const bool odd = area.row % 2 != 0;
    return {config.row_initX[odd ? 0 : 1] + config.area_spaceX * float(area.column - 1),
            config.initY + config.area_spaceY * float(area.row - 1)};
}

bool IsTerrain(std::string_view picture, AreaKey area, int totalRows, int totalColumns)
{
    const bool odd = area.row % 2 != 0;
    // With 10 rows and 8 columns, rows 9 and 10 are closed, and so are columns 1 and 8 of each odd
    // row.
    return picture.find("hill") != std::string_view::npos || picture.find("lake") != std::string_view::npos ||
           (odd && (area.column == 1 || area.column == totalColumns)) || area.row > totalRows - 2;
}

AreaGrid::AreaGrid(const MapText& map, const WarConfig& config)
    : config(config), rows(map.totalRows), columns(map.totalColumns), cells(size_t(rows * columns))
{
    for (const MapArea& area : map.areas) {
        const AreaKey key{area.row, area.column};
        // The map's picture folder is part of the name that the terrain test reads.
        const std::string id = fmt::format("{}/{}", map.mapType, area.picture);
        // With 8 columns, area 2-3 goes to index 10. The map's areas must lie within its totals.
        // Cells that it does not list stay neither existing nor passable.
        cells[size_t((area.row - 1) * columns + area.column - 1)] = {true, !IsTerrain(id, key, rows, columns)};
    }
}

const AreaGrid::Cell* AreaGrid::At(AreaKey area) const
{
    if (area.row < 1 || area.row > rows || area.column < 1 || area.column > columns)
        return nullptr;
    const Cell& cell = cells[size_t((area.row - 1) * columns + area.column - 1)];
    return cell.exists ? &cell : nullptr;
}

bool AreaGrid::Exists(AreaKey area) const
{
    return At(area) != nullptr;
}

bool AreaGrid::IsPassable(AreaKey area) const
{
    const Cell* cell = At(area);
    return cell && cell->passable;
}

std::vector<AreaKey> AreaGrid::FindPath(AreaKey start, AreaKey target) const
{
    constexpr int passLimit = 300;
    // The arrived list belongs to one attempt and is reset with it, while the banned list lasts
    // for the whole search, so later attempts avoid earlier dead ends.
    std::vector<AreaKey> path, arrived{start}, banned;
    if (start == target)
        return path;
    const auto contains = [](const std::vector<AreaKey>& list, AreaKey area) {
        return std::ranges::find(list, area) != list.end();
    };
    const Vec2 goal = Position(target);
    AreaKey current = start;
    std::optional<AreaKey> lastStep;
    for (int passes = 1;; ++passes) {
        std::vector<AreaKey> candidates;
        for (const AreaKey next : NeighboursOf(current))
            if (IsPassable(next) && !contains(arrived, next) && !contains(banned, next))
                candidates.push_back(next);

        if (!candidates.empty()) {
            AreaKey choice = candidates.front();
            for (const AreaKey candidate : candidates)
                if (glm::distance(Position(candidate), goal) < glm::distance(Position(choice), goal))
                    choice = candidate;
            arrived.push_back(choice);
            path.push_back(choice);
            lastStep = choice;
            current = choice;
            if (passes > passLimit || choice == target)
                return path;
            continue;
        }
        // A dead end: ban the way into it, and the first step when that lies below the target.
        if (!path.empty() && path.front().row < target.row)
            banned.push_back(path.front());
        // The exchange empties lastStep, so a dead end at the start itself bans nothing more. A
        // start without open neighbours therefore uses up its rounds and returns an empty path.
        if (lastStep)
            banned.push_back(*std::exchange(lastStep, std::nullopt));
        arrived = {start};
        path.clear();
        current = start;
        if (passes > passLimit)
            return path;
    }
}

std::set<AreaKey> AreaGrid::ReachableFrom(AreaKey start) const
{
    std::set<AreaKey> reached;
    // A start that cannot be entered reaches nothing, not even itself.
    if (!IsPassable(start))
        return reached;
    std::deque<AreaKey> waiting{start};
    reached.insert(start);
    while (!waiting.empty()) {
        const AreaKey area = waiting.front();
        waiting.pop_front();
        // The insert tells whether the area is new, so each is queued once and the loop ends.
        for (const AreaKey next : NeighboursOf(area))
            if (IsPassable(next) && reached.insert(next).second)
                waiting.push_back(next);
    }
    return reached;
}
