#pragma once

#include "game/core/Singleton.h"

// The bonuses that the player's giants give.
class CardEffectManager : public Singleton<CardEffectManager> {
public:
    // Rolls whether an industry upgrade's iron is given twice: 1 or 0.
    int getMoreIron() { return 0; }
    double getDoubleBenefitAddition() { return 0; }
};
