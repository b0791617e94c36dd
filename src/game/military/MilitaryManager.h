#pragma once

#include "game/core/MonoSingleton.h"

struct EachSoldierConfig_AssetItem;

// The roster of soldiers.
class MilitaryManager : public MonoSingleton<MilitaryManager> {
public:
    void Init() {}
    void RefreshRedPoint() {}
    // Whether any military type can be upgraded or evolved now. Asked every frame.
    bool HaveCanUpgrade() const { return false; }
    // The player's soldiers of an epoch, in table order.
    std::vector<std::string> GetAllSoldierIdByEpoch(int epoch) const;
    // Null for an id that is not listed.
    const EachSoldierConfig_AssetItem* GetSoldierAssetItemConfigById(std::string_view id) const;
};
