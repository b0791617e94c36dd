#pragma once

#include "game/core/BigNumber.h"

// One industry: what its levels cost and produce.
struct ObjectCap {
    void Fields(FieldList& fields) { FIELDS(id, costBase, costAdd, productBase, unlockLevel); }

    BigNumber getPowerPerSec() const;

    int id = 0;
    double costBase = 0;
    // What each level multiplies the cost by.
    float costAdd = 0;
    // The income of one level, before any multiplier.
    double productBase = 0;
    int unlockLevel = 0;
};
