#include "game/military/MilitaryManager.h"

#include "game/data/ConfigManager.h"
#include "game/units/SoldierType.h"

std::vector<std::string> MilitaryManager::GetAllSoldierIdByEpoch(int epoch) const
{
    // A player's kind is its epoch's letter and a number.
    std::vector<std::string> ids;
    for (const EnumMember& kind : MembersOf(SoldierType()))
        if (kind.identifier[0] == 'A' + epoch - 1 && std::isdigit(kind.identifier[1]))
            ids.emplace_back(kind.identifier);
    return ids;
}

const EachSoldierConfig_AssetItem* MilitaryManager::GetSoldierAssetItemConfigById(std::string_view id) const
{
    return ConfigManager::Instance().soldierConfig.soldierConfigMap.Find(id);
}
