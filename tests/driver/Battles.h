#pragma once

#include "driver/Driver.h"

struct ArmyRank {
    std::string kind;
    int count;
};

// For a prepared save: the level's map has been shown, and its camp on `area` is being fought.
void PrepareCampBattle(int warLevel, const std::string& area);
// Enters a campaign battle as the war map does, and waits for the formation panel.
void EnterBattle(Driver& game, const std::string& enemyGroup, int level = 1);
// Enters the battle against the first world boss, as its panel does, and waits for the formation panel.
void EnterBossBattle(Driver& game);
// Waits for the formation panel of a battle that was entered some other way.
void AwaitField(Driver& game);
// Places the player's soldiers, the first rank in front, whatever the limits.
void PlaceArmy(const std::vector<ArmyRank>& army);
// The largest army of an epoch, every kind of it in, as many as its population allows, against the largest group of
// that epoch on one terrain.
struct FullBattle {
    int epoch;
    std::string terrain, enemyGroup;
    std::vector<ArmyRank> army;
    // Of both camps.
    int level;
};
// One for each epoch and terrain.
const std::vector<FullBattle>& FullBattles();
// Lets the player field that epoch's kinds at the battle's level. Call it before entering.
void GrowArmy(const FullBattle& battle);
// Draws the army onto the ground that the formation shows, as lines a placing distance apart, front rank first.
void DrawArmy(const std::vector<ArmyRank>& army);
// Whether either camp is down to a quarter of what it fielded, or the fight is over.
bool IsNearTheEnd();

// Enters, places the army and presses the button.
void BeginBattle(Driver& game, const std::vector<ArmyRank>& army, const std::string& enemyGroup, int level = 1);
// Every opponent falls, which wins the fight in the next frame.
void DefeatOpponent(Driver& game);
// Waits until the main screen is back.
void AwaitMainScreen(Driver& game);
// Back to the main screen: by the back button while the fight is on, or through its result once a side has fallen,
// claiming a win as a player who is offered no advert.
void LeaveBattle(Driver& game);
