#pragma once

#include "game/core/Singleton.h"
#include "game/economy/Equipment.h"

#include <optional>

// Finds the miracles whose conditions are met. A miracle is found once, and counts only after the player activates it.
class EquipmentManager : public Singleton<EquipmentManager> {
public:
    // To be called right after the counter of this kind has moved.
    void CheckUnlockByType(UnLockType type);
    // Finds one whatever its condition. An id that the table lacks is ignored.
    void UnlockEquipment(int id);
    // Activates a found miracle and tells the player.
    void ActivateEquipment(int id);
    // Tells the player of a find.
    void ShowEquipmentAdd(const Equipment& miracle);

    const Equipment& getEquipmentInfo(int id) const;
    // Found, and waiting to be activated.
    bool hasGainEquip(int id) const;
    bool hasActivateEquip(int id) const;
    // The counter that conditions of this kind are held against; none for the war map's own miracles.
    static std::optional<int> GetProgress(UnLockType type);
};
