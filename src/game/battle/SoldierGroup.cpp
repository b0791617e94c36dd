/*
 * Keeps a group's camp and its list of soldiers, and serializes that list together with the active
 * scene's name.
 */
#include "game/battle/SoldierGroup.h"

#include "engine/scene/Scenes.h"
#include "game/online/GroupSerializeData.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(SoldierGroup);

void SoldierGroup::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(groupCamp, CellSize, CellCount);
}

void SoldierGroup::SetCamp(BattleCamp camp, bool setforward)
{
    // Adopt copies the camp into a soldier, so set it before soldiers are added.
    groupCamp = camp;
    if (setforward)
        GetNode().SetRotation(FromEuler({0, camp == BattleCamp::AI ? 180 : 0, 0}));
}

void SoldierGroup::Adopt(BaseSoldier& soldier)
{
    // The soldier keeps its place in the world while its parent changes.
    soldier.GetNode().SetParent(&GetNode(), Keep::World);
    soldier.soldierCamp = groupCamp;
}

void SoldierGroup::DirectAddSoldier(BaseSoldier& soldier)
{
    Adopt(soldier);
    soldiers.emplace_back(soldier);
}

GroupSerializeData SoldierGroup::SerializeData() const
{
    return GroupSerializeData::SerializeData(Scenes::ActiveName(), soldiers);
}
