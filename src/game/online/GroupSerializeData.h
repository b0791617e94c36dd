#pragma once

#include "engine/base/Fields.h"

struct SoldierSerializeData {
    void Fields(FieldList& fields)
    {
        FIELDS(soliderID, soliderPos, soliderAtk, soliderHp, soldierLevel, soldierAtkSpd);
    }

    // The name of its SoldierType, and "x,y,z".
    std::string soliderID, soliderPos;
    double soliderAtk = 0, soliderHp = 0;
    int soldierLevel = 0;
    double soldierAtkSpd = 0;
};

// One side of a battle, with what it takes to build it again. The arena and the last formation keep its JSON.
struct GroupSerializeData {
    void Fields(FieldList& fields) { FIELDS(hostScene, epoch, soldierDatas, totalLevel, totalHp, totalAtk); }

    std::string hostScene;
    int epoch = 1;
    std::vector<SoldierSerializeData> soldierDatas;
    int totalLevel = 0;
    double totalHp = 0, totalAtk = 0;
};
