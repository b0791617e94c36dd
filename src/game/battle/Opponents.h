#pragma once

#include "engine/scene/Component.h"
#include "game/units/SoldierType.h"

// Decides when and where the opponent casts its skills. It lives in the battle scene, so its waits end with that.
class BasePVPAI : public Component {
public:
    void Fields(FieldList& fields) override;

    // At the start of the fight.
    void InitAI() { StartRoutine(Decide()); }

protected:
    virtual Routine Decide() = 0;

    float RandomWait() const;
    // At the first class in DecideLevel, from its front or its back, of which the player has someone left.
    void Cast(SoldierType kind, bool fromFront) const;

private:
    std::vector<SoldierGroupType> DecideLevel{SoldierGroupType::Machine, SoldierGroupType::Remote,
                                              SoldierGroupType::Mount, SoldierGroupType::Near};
    float minDecideTime = 3, maxDecideTime = 5;
};

// The campaign's opponent: it casts the skill of its riders, again and again.
class NormalLevelAI : public BasePVPAI {
    Routine Decide() override;
};

// The arena's opponent: it casts the skill of each of its kinds once, in random order.
class NormalPVPAI : public BasePVPAI {
public:
    void Fields(FieldList& fields) override;

private:
    Routine Decide() override;

    float startDecideDelay = 3;
};
