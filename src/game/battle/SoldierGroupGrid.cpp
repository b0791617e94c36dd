/*
 * Places soldiers on a grid of cells and turns that placement into text and back. Two lists work
 * together: soldiers holds everybody listed, placed says which cell each placed one stands in.
 * AddSoldier searches for a cell with FindCell, while LoadSaveData uses the saved cell; both then
 * go through Occupy, which records the soldier and lays the cell out again. RemoveSoldier has to
 * take a soldier out of both lists.
 */
#include "game/battle/SoldierGroup.h"
#include "game/core/AssetsManager.h"
#include "game/data/ConfigManager.h"
#include "game/units/BaseSoldier.h"

#include <sstream>

void SoldierGroup::SetCellInfo(int col, int row, Vec2 cellSize)
{
    CellCount = {col, row};
    CellSize = cellSize;
    placed.clear();
    // The exchange empties the list before the loop, because AddSoldier appends to it again. A
    // soldier that finds no cell in the new grid drops out of the list.
    for (const Ref<BaseSoldier>& soldier : std::exchange(soldiers, {}))
        AddSoldier(*soldier);
}

Vec3 SoldierGroup::GetCellCenterPosition(int col, int row) const
{
    const Vec2 cell(col, row);
    if (col < 0 || row < 0 || cell.x >= CellCount.x || cell.y >= CellCount.y)
        return Vec3(0);
    // The grid is centred on the group. With 3 by 2 cells of size 2, cell (0,0) gets (0.5 - 1.5,
    // 0.5 - 1) * 2 = (-2, -1), so x is -2 and z is +1: row 0 has the greatest z. The group's
    // rotation is not applied.
    const Vec2 offset = (cell + 0.5f - CellCount * 0.5f) * CellSize;
    return GetNode().Position() + Vec3(offset.x, 0, -offset.y);
}

Vec3 SoldierGroup::GetCellCenterPosition(int col, int row, glm::ivec2 span) const
{
    // The middle between the first and the last cell of the block. A span of (2,1) from cell (0,0)
    // gives the point between (0,0) and (1,0).
    return (GetCellCenterPosition(col, row) + GetCellCenterPosition(col + span.x - 1, row + span.y - 1)) * 0.5f;
}

std::vector<Ref<BaseSoldier>> SoldierGroup::Occupants(glm::ivec2 cell) const
{
    std::vector<Ref<BaseSoldier>> occupants;
    for (const Placed& placing : placed)
        if (placing.cell == cell)
            occupants.push_back(placing.soldier);
    return occupants;
}

bool SoldierGroup::Accepts(glm::ivec2 cell, const BaseSoldier& soldier) const
{
    const SoldierInCellCount* room = ConfigManager::Instance().GetSoldierInCellConfig(soldier.soldierGroupType);
    const std::vector<Ref<BaseSoldier>> occupants = Occupants(cell);
    // A type without a configured room is refused. Comparing with the first occupant is enough,
    // since each later one had to match it to get in.
    return room && int(occupants.size()) < room->countInCell &&
           (occupants.empty() || occupants.front()->soldierGroupType == soldier.soldierGroupType);
}

std::optional<glm::ivec2> SoldierGroup::FindCell(const BaseSoldier& soldier) const
{
    const glm::ivec2 count = CellCount;
    const bool fightsClose =
        soldier.soldierGroupType == SoldierGroupType::Near || soldier.soldierGroupType == SoldierGroupType::Mount;
    // Rows do not turn with the group, so the front is row 0 for the PC side and the last row for
    // the other. Close fighters start at the front and the rest at the back, which makes the two
    // conditions cancel out for AI shooters: they start at row 0.
    const bool fromFirstRow = fightsClose == (groupCamp == BattleCamp::PC);
    for (int rank = 0; rank < count.y; ++rank)
        for (int turn = 0; turn < count.x; ++turn) {
            // Turns 0, 1, 2, 3, 4 give offsets 0, 1, -1, 2, -2. Five columns are tried as 2, 3, 1,
            // 4, 0 and four as 1, 2, 0, 3, so the column stays inside the grid.
            const int offset = turn % 2 == 1 ? (turn + 1) / 2 : -turn / 2;
            const glm::ivec2 cell((count.x - 1) / 2 + offset, fromFirstRow ? rank : count.y - 1 - rank);
            if (Accepts(cell, soldier))
                return cell;
        }
    return std::nullopt;
}

void SoldierGroup::Occupy(glm::ivec2 cell, BaseSoldier& soldier)
{
    placed.push_back({soldier, cell});
    LayOut(cell);
}

void SoldierGroup::LayOut(glm::ivec2 cell) const
{
    int index = 0;
    for (const Ref<BaseSoldier>& soldier : Occupants(cell)) {
        // Can be dereferenced because Accepts lets nobody into a cell without this configuration.
        const SoldierInCellCount& room = *ConfigManager::Instance().GetSoldierInCellConfig(soldier->soldierGroupType);
        const glm::ivec2 array(std::max(room.arrayCol, 1), std::max(room.arrayRow, 1));
        // Spreads the occupants over a small array inside the cell. For a 2 by 2 array in a cell
        // of size 4, index 0 gets (0.25 - 0.5) * 4 = -1 on both axes, and index 1 moves to x = +1.
        const Vec2 offset = ((Vec2(index % array.x, index / array.x) + 0.5f) / Vec2(array) - 0.5f) * CellSize;
        soldier->GetNode().SetPosition(GetCellCenterPosition(cell.x, cell.y) + Vec3(offset.x, 0, -offset.y));
        ++index;
    }
}

void SoldierGroup::AddSoldier(BaseSoldier& soldier)
{
    Adopt(soldier);
    if (const auto cell = FindCell(soldier)) {
        Occupy(*cell, soldier);
        soldiers.emplace_back(soldier);
    }
}

bool SoldierGroup::RemoveSoldier(std::string_view id)
{
    const auto last = std::find_if(placed.rbegin(), placed.rend(),
                                   [id](const Placed& placing) { return NameOf(placing.soldier->soldierType) == id; });
    if (last == placed.rend())
        return false;
    // Copied, because the erase below destroys the entry while its soldier and cell are still
    // needed.
    const Placed removed = *last;
    // A reverse iterator's base is one element further on, hence the step before converting.
    placed.erase(std::next(last).base());
    std::erase(soldiers, removed.soldier);
    AssetsManager::Instance().RecyleSoldier(*removed.soldier);
    // Runs after the erase so that those left in the cell close up.
    LayOut(removed.cell);
    return true;
}

std::string SoldierGroup::ToSaveData() const
{
    OrderedMap<SoldierType, std::string> byKind;
    // Inserting at the front puts the latest placement of a kind first: cells (0,0) and then (1,0)
    // are saved as "1,0,type#0,0,type#".
    for (const auto& [soldier, cell] : placed)
        byKind[soldier->soldierType].insert(0, fmt::format("{},{},{}#", cell.x, cell.y, NameOf(soldier->soldierType)));
    std::string text;
    for (const auto& [kind, placings] : byKind)
        text += placings;
    return text;
}

void SoldierGroup::LoadSaveData(std::string_view saveData, int /*group*/)
{
    std::istringstream pieces{std::string(saveData)};
    for (std::string piece; std::getline(pieces, piece, '#');) {
        // Spaces let the stream split the piece into two numbers and a name. A piece that lacks
        // one of them is skipped.
        std::ranges::replace(piece, ',', ' ');
        glm::ivec2 cell;
        std::string id;
        if (!(std::istringstream(piece) >> cell.x >> cell.y >> id))
            continue;
        const Ref<BaseSoldier> soldier = AssetsManager::Instance().ApplyNewSoldier(SoldierAssetType::Player, id);
        if (!soldier)
            continue;
        DirectAddSoldier(*soldier);
        if (Accepts(cell, *soldier))
            Occupy(cell, *soldier);
    }
}
