#pragma once

#include "game/data/Rows.h"
#include "game/units/SoldierType.h"

// Its name is the second half of a battle scene's name.
ENUMERATION(BattleSceneType, (PLAIN, 0, "平坦"), (NARROW, 1, "狭窄路口"), (FOREST, 2, "森林"), (RIVER, 3, "河流"));

// An enemy group: a data file below "Config/BattleEnemy/".
struct BattleEnemyConfig {
    struct SoldierInfo {
        void Fields(FieldList& fields) { FIELDS(soldierType, soldierPosition, soldierToward); }

        SoldierType soldierType = SoldierType::Invalid;
        Vec3 soldierPosition{0}, soldierToward{0};
    };

    void Fields(FieldList& fields) { FIELDS(battleSceneType, enemyIconName, isBoss, soldiersInfo); }

    BattleSceneType battleSceneType = BattleSceneType::PLAIN;
    std::string enemyIconName;
    bool isBoss = false;
    Rows<SoldierInfo> soldiersInfo;
};

struct EachEnemyGroup {
    void Fields(FieldList& fields) { FIELDS(id, count); }

    SoldierType id = SoldierType::Invalid;
    int count = 0;
};

// The older form of an enemy group, below "Config/EnemyGroup/". It is asked only whether it is a boss.
struct EnemyGroupConfig_AssetItem {
    void Fields(FieldList& fields)
    {
        FIELDS(battleScene, battleSceneType, formationCount, formation_left, formation_mid, formation_right,
               enemyGIF_fileName, isBoss);
    }

    std::string battleScene = "Ecoph1_2";
    BattleSceneType battleSceneType = BattleSceneType::PLAIN;
    int formationCount = 0;
    std::vector<EachEnemyGroup> formation_left, formation_mid, formation_right;
    std::string enemyGIF_fileName = "enemy1_idle";
    bool isBoss = false;
};
