#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

#include <optional>

class BaseSoldier;

struct SoldierSerializeData {
    void Fields(FieldList& fields)
    {
        FIELDS(soliderID, soliderPos, soliderAtk, soliderHp, soldierLevel, soldierAtkSpd);
    }

    std::string ToString() const;

    // The name of its SoldierType, and "x,y,z".
    std::string soliderID, soliderPos;
    double soliderAtk = 0, soliderHp = 0;
    int soldierLevel = 0;
    double soldierAtkSpd = 0;
};

// One side of a battle, with what it takes to build it again. The arena and the last formation keep its JSON.
struct GroupSerializeData {
    void Fields(FieldList& fields) { FIELDS(hostScene, epoch, soldierDatas, totalLevel, totalHp, totalAtk); }

    static GroupSerializeData SerializeData(std::string sceneName, const std::vector<Ref<BaseSoldier>>& soldiers);
    // None for a text that is no snapshot.
    static std::optional<GroupSerializeData> FromJson(std::string_view json);
    std::string ToJson() const;
    int SoldiersAverageLv() const { return soldierDatas.empty() ? 0 : totalLevel / int(soldierDatas.size()); }
    // Whether it is safe to fight: an army of a possible size, of player kinds, with finite places and positive stats.
    // What another player sent counts as no formation otherwise.
    bool IsFormation() const;

    std::string hostScene;
    int epoch = 1;
    std::vector<SoldierSerializeData> soldierDatas;
    int totalLevel = 0;
    double totalHp = 0, totalAtk = 0;
};
