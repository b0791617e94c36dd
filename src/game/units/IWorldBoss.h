#pragma once

#include "game/online/WorldBossConfig.h"

// How the battle drives a world boss. Hold the unit by its BaseSoldier, and find this with `Peek<IWorldBoss>()`.
class IWorldBoss {
public:
    // Gives it the full health of that step. Step 0 begins a new battle.
    virtual void SetStepProperty(int stepIndex) = 0;
    // The score: all the damage that it took. It can still be read after the unit has gone back to its pool.
    virtual float DamageSumUp() const = 0;
    virtual const WorldBossConfig* bossConfig() const = 0;
    // Null once the steps are used up.
    virtual const WorldBossConfig::WorldBossProperty* currentProperty() const = 0;

protected:
    ~IWorldBoss() = default;
};
