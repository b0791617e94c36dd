#pragma once

#include "game/core/Singleton.h"
#include "game/economy/Equipment.h"

// Finds the miracles whose conditions are met.
class EquipmentManager : public Singleton<EquipmentManager> {
public:
    void CheckUnlockByType(UnLockType) {}
};
