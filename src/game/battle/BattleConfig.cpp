/*
 * Lists the fields of the battle's layout and indexes two of its row lists by soldier group and
 * soldier type. Init has to run after the fields are read, because the lookups use the maps and
 * not the lists.
 */
#include "game/battle/BattleConfig.h"

#include "game/data/Rows.h"

void BattleConfig_AssetItem::Fields(FieldList& fields)
{
    FIELDS(PVP_SelfSoldierMat, PVP_SelfMachineMat, PVP_OtherSoldierMat, PVP_OtherMachineMat, formation1_pc,
           formation2_pc, formation3_pc, formation1_ai, formation2_ai, formation3_ai, PVP_GroupPosition,
           soldierInCellCountConfig, soldierPlaceSpaces);
}

void BattleConfig_AssetItem::Init()
{
    soldierInCellCountMap = IndexRows(soldierInCellCountConfig, &SoldierInCellCount::soldierGroupType,
                                      "BattleConfig.soldierInCellCountConfig");
    soldierPlaceSpaceDic =
        IndexRows(soldierPlaceSpaces, &SoldierPlaceSpace::soldierType, "BattleConfig.soldierPlaceSpaces");
}

float BattleConfig_AssetItem::GetSoldierPlaceSpace(SoldierType soldierType) const
{
    const SoldierPlaceSpace* space = soldierPlaceSpaceDic.Find(soldierType);
    // A type without a row gets 1.5, the same distance that a row starts with.
    return space ? space->placeDistance : SoldierPlaceSpace::usualPlaceSpace;
}
