/*
 * Compares a soldier name's first letter with the player's epoch.
 */
#include "game/core/Utils.h"

#include "game/data/PlayerData.h"

bool Utils::CheckSoldierInEcoph(std::string_view soldierName)
{
    // Epoch 2 gives 'B'; an empty name does not match.
    return soldierName.starts_with(char('A' + PlayerData::Get().epoch - 1));
}
