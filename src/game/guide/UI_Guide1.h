#pragma once

#include "game/guide/GuidePanel.h"

// The first guide: raise the first industry to level 5, then unlock the second.
class UI_Guide1 : public GuidePanel {
public:
    // The copies of the first two industries' rows, and their buttons.
    Ref<Node> objectPopulation_go, upgradePopulation_btn, objectAgriculture_go, unlockAgriculture_btn;
    bool canSkip1 = false, canSkip2 = false;

    // The first industry's level from which the second is unlocked.
    static constexpr int populationLevel = 5;

private:
    void OnStart() override;
    Routine Begin();
    void Welcome();
    void ShowUpgrade();
    void OnUpgradePress();
    void ShowUnlock();
    void OnUnlockPress();
    void Farewell();
};
