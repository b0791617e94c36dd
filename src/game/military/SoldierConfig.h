#pragma once

#include "engine/render/Sprite.h"
#include "game/data/Rows.h"
#include "game/units/SoldierType.h"

ENUMERATION(SoldierBelongType, (Player, 0), (Enemy, 1));

// One kind of soldier: a row of the soldier table, in the order of its columns.
struct EachSoldierConfig_CSV {
    std::string id;
    int epoch = 0;
    std::string name, preSoldier;
    int maxLevel = 0;
    double attack_base = 0, attack_coe1 = 0, attack_coe2 = 0;
    double hp_base = 0, hp_coe1 = 0, hp_coe2 = 0;
    double upgrade_base = 0, upgrade_coe = 0;
    // The population that one such soldier takes up.
    int repPopulation = 0;
    // The military type, 1 to 4, and the population that it may field.
    int type = 0, populationLimit = 0;
    SoldierBelongType belongType = SoldierBelongType::Player;
};

// A military type at this level rises further only once the target type has reached the target level.
struct SoldierUpgradeConfig_CSV {
    int curSoldierType = 0, curSoldierLevel = 0, targetSoldierType = 0, targetSoldierLevel = 0;
};

struct EachSoldierConfig_AssetItem {
    void Fields(FieldList& fields) { FIELDS(id, icon, passivityDes); }

    std::string id;
    Sprite icon;
    std::string passivityDes;
};

// The soldiers' icons and the words for their passive skills.
struct SoldierConfig_AssetItem {
    void Fields(FieldList& fields) { FIELDS(soldierConfig_AssetItem); }
    void Init()
    {
        soldierConfigMap = IndexRows(soldierConfig_AssetItem, &EachSoldierConfig_AssetItem::id, "SoldierConfig");
    }
    // Null for a type that is not listed.
    const EachSoldierConfig_AssetItem* GetConfig(SoldierType type) const { return soldierConfigMap.Find(NameOf(type)); }

    Rows<EachSoldierConfig_AssetItem> soldierConfig_AssetItem;
    OrderedMap<std::string, EachSoldierConfig_AssetItem> soldierConfigMap;
};
