#pragma once

#include "engine/base/Math.h"
#include "game/warmap/WarConfig.h"

#include <array>
#include <compare>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class MapText;

// An area of the war map by its row, counted from 1 at the bottom, and its column, from 1 at the left. Odd rows stand
// half a step to the left of even ones, so that the areas interlock like hexagons.
struct AreaKey {
    // "row-column", or nothing.
    static std::optional<AreaKey> Parse(std::string_view key);
    std::string ToString() const;
    auto operator<=>(const AreaKey&) const = default;

    int row = 0, column = 0;
};

// The six neighbours in the order that breaks the search's ties: the same row left and right, the row below, the row
// above. Some may lie off the map.
std::array<AreaKey, 6> NeighboursOf(AreaKey area);
// The centre of an area in the map's content.
Vec2 AreaPosition(const WarConfig& config, AreaKey area);
// Hills, lakes, the odd rows' outer areas and the two highest rows cannot be entered.
bool IsTerrain(std::string_view picture, AreaKey area, int totalRows, int totalColumns);

// Which areas of a map exist and which can be entered, and where they lie.
class AreaGrid {
public:
    AreaGrid(const MapText& map, const WarConfig& config);

    bool Exists(AreaKey area) const;
    bool IsPassable(AreaKey area) const;
    Vec2 Position(AreaKey area) const { return AreaPosition(config, area); }
    int Rows() const { return rows; }
    int Columns() const { return columns; }

    // The avatar's way to a target, step by step without the start: each step goes to the neighbour nearest the
    // target, and a dead end bans what led into it and starts again. It gives up after 301 rounds, with what the last
    // attempt had, which may end short of the target or be empty.
    std::vector<AreaKey> FindPath(AreaKey start, AreaKey target) const;
    // Every passable area joined to the start by passable areas, the start included.
    std::set<AreaKey> ReachableFrom(AreaKey start) const;

private:
    struct Cell {
        bool exists = false, passable = false;
    };
    const Cell* At(AreaKey area) const;

    WarConfig config;
    int rows = 0, columns = 0;
    std::vector<Cell> cells;
};
