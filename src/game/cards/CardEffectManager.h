#pragma once

#include "game/core/BigNumber.h"
#include "game/core/Singleton.h"

// The bonuses that the player's giants give.
class CardEffectManager : public Singleton<CardEffectManager> {
public:
    // An industry's factors of income and of cost; the second of each pair depends on its level.
    double getCardAddition(int /*id*/) { return 1; }
    double getCardLevelAddition(int /*id*/) { return 1; }
    double getCardReduce(int /*id*/) { return 1; }
    BigNumber getCardLevelReduce(int /*id*/) { return 1; }
    // Rolls whether one level's price is paid back.
    bool getCardUpgradeRandom(int /*id*/) { return false; }
    // The fraction by which the pending revolution bonus grows faster.
    double getRevolutionAddition() { return 0; }
    // Minutes off the revolution's cool-down, and added to double income.
    double getRevolutionReduce() { return 0; }
    double getDoubleBenefitTime() { return 0; }
    // Extra daily skips of the revolution's cooldown.
    int getRevolutionCDTime() { return 0; }
    // Rolls whether an industry upgrade's iron is given twice: 1 or 0.
    int getMoreIron() { return 0; }
    double getDoubleBenefitAddition() { return 0; }
    // Rolls whether the player is spared an advert.
    bool getADRandom() { return false; }
};
