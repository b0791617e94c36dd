#pragma once

#include "engine/scene/Component.h"
#include "game/units/SoldierType.h"

class BaseSoldier;
struct GroupSerializeData;

// The soldiers of one side that stand together. A battle places them freely; a preset stands them on a grid of cells.
class SoldierGroup : public Component {
public:
    void Fields(FieldList& fields) override;

    // With `setforward` it turns to face the other camp.
    void SetCamp(BattleCamp camp, bool setforward);
    // Takes no cell.
    void DirectAddSoldier(BaseSoldier& soldier);
    GroupSerializeData SerializeData() const;

    // SoldierGroupGrid.cpp. A cell holds a few soldiers of one class.

    // Places everybody anew.
    void SetCellInfo(int col, int row, Vec2 cellSize);
    // Fills from the middle outwards, fighters from the front and shooters from the back. One that finds no cell is
    // not listed.
    void AddSoldier(BaseSoldier& soldier);
    bool CanPlaceSoldier(const BaseSoldier& soldier) const { return FindCell(soldier).has_value(); }
    // Returns the last of this kind that was placed to its pool.
    bool RemoveSoldier(std::string_view id);
    // Zero outside the grid.
    Vec3 GetCellCenterPosition(int col, int row) const;
    Vec3 GetCellCenterPosition(int col, int row, glm::ivec2 span) const;
    // "column,row,type#" for each soldier.
    std::string ToSaveData() const;
    void LoadSaveData(std::string_view saveData, int group);

    BattleCamp groupCamp = BattleCamp::PC;
    // The dead too.
    std::vector<Ref<BaseSoldier>> soldiers;
    // Across and in depth; columns and rows.
    Vec2 CellSize{0}, CellCount{0};

private:
    struct Placed {
        Ref<BaseSoldier> soldier;
        glm::ivec2 cell;
    };

    void Adopt(BaseSoldier& soldier);
    std::vector<Ref<BaseSoldier>> Occupants(glm::ivec2 cell) const;
    bool Accepts(glm::ivec2 cell, const BaseSoldier& soldier) const;
    std::optional<glm::ivec2> FindCell(const BaseSoldier& soldier) const;
    void Occupy(glm::ivec2 cell, BaseSoldier& soldier);
    void LayOut(glm::ivec2 cell) const;

    std::vector<Placed> placed;
};
