#pragma once

#include "engine/base/Fields.h"
#include "game/units/SoldierType.h"

// The grid of cells on which a group stands.
struct FormationLayout {
    void Fields(FieldList& fields) { FIELDS(groupPos, cellRowCount, cellColCount, singleCellSize); }

    Vec3 groupPos{0};
    int cellRowCount = 0, cellColCount = 0;
    Vec2 singleCellSize{0};
};

using Formation1 = FormationLayout;
using Formation2 = FormationLayout;
using Formation3 = FormationLayout;

// How many soldiers of a class share a cell, and how they stand in it.
struct SoldierInCellCount {
    void Fields(FieldList& fields) { FIELDS(soldierGroupType, countInCell, arrayRow, arrayCol); }

    SoldierGroupType soldierGroupType = SoldierGroupType::Near;
    int countInCell = 1, arrayRow = 0, arrayCol = 0;
};

// How far the finger travels along a drawn line between two soldiers of a type.
struct SoldierPlaceSpace {
    static constexpr float usualPlaceSpace = 1.5f;

    void Fields(FieldList& fields) { FIELDS(soldierType, placeDistance); }

    SoldierType soldierType = SoldierType::Invalid;
    float placeDistance = usualPlaceSpace;
};

// How the two sides of a battle are laid out.
struct BattleConfig_AssetItem {
    void Fields(FieldList& fields);
    void Init();

    const auto& GetSoldierInCellCountMap() const { return soldierInCellCountMap; }
    float GetSoldierPlaceSpace(SoldierType soldierType) const;

    // The names of the materials that tell the sides apart in the arena.
    std::string PVP_SelfSoldierMat, PVP_SelfMachineMat, PVP_OtherSoldierMat, PVP_OtherMachineMat;
    Formation1 formation1_pc, formation1_ai;
    std::vector<Formation2> formation2_pc, formation2_ai;
    std::vector<Formation3> formation3_pc, formation3_ai;
    Vec3 PVP_GroupPosition{0};
    std::vector<SoldierInCellCount> soldierInCellCountConfig;
    std::vector<SoldierPlaceSpace> soldierPlaceSpaces;

    OrderedMap<SoldierGroupType, SoldierInCellCount> soldierInCellCountMap;
    OrderedMap<SoldierType, SoldierPlaceSpace> soldierPlaceSpaceDic;
};
