#pragma once

#include "game/battle/BattleEnemyConfig.h"
#include "game/warmap/WarConfig.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What the rules of the campaign need to know of a kind of soldier.
struct SoldierFacts {
    int epoch = 1;
    // The lowest level that gives its stats.
    int firstLevel = 1;
    // It fights hand to hand, on foot or mounted.
    bool melee = true;
};

// Every map of the campaign and the enemy groups that its camps may name.
struct Campaign {
    struct Map {
        std::string file, text;
    };

    // The first level's map first.
    std::vector<Map> maps;
    std::map<std::string, BattleEnemyConfig, std::less<>> groups;
    // The miracle on the map of each level, from the first.
    std::vector<int> miracleOrder;
    // Nothing for a kind without a row in the soldier table.
    std::function<std::optional<SoldierFacts>(SoldierType)> soldier;
    WarConfig layout;
};

// The campaign may hold this many villages that double the income, all levels together.
inline constexpr int mostDoublingVillages = 30;

// Throws DataError, with the file and the line, at the first rule of the campaign that is broken: every map parses;
// the avatar's start "1-2" is free and can be entered; there is exactly one of each carrot field and one miracle, the
// level's own in the mission order; every camp's group exists and its level is no lower than the first level of its
// soldiers' epochs; level 1 has "1-3" free and a melee camp on "2-3", where the first battle is fought; there are no
// more doubling villages than allowed; and the avatar's own search leads from the start to every object.
void CheckCampaign(const Campaign& campaign);

// The shipped maps of the levels that can be opened, every shipped enemy group, and the soldier table. The
// configuration must have been read.
Campaign ShippedCampaign();
