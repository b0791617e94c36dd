#pragma once

#include "engine/scene/Component.h"
#include "game/units/SoldierType.h"

// A unit on the battlefield.
class BaseSoldier : public Component {
public:
    void Fields(FieldList& fields) override
    {
        Component::Fields(fields);
        FIELDS(soldierAssetType, soldierType);
    }
    // On leaving its pool, and again before it goes back.
    virtual void Reset() = 0;

    SoldierAssetType soldierAssetType = SoldierAssetType::Player;
    SoldierType soldierType = SoldierType::Invalid;
};
