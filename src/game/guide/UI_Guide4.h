#pragma once

#include "game/guide/GuidePanel.h"

class UI_Military;
class UI_Military_PanelUnlock;

// The army guide, after the first battle: into the Army tab, train the infantry above level 2, read a soldier's
// attack, turn to the second type and its price in iron, and see the next epoch's soldiers waiting.
class UI_Guide4 : public GuidePanel {
public:
    Ref<Node> military_btn, upgrade_btn, soldierType_btn, carrotImg, lockGo;
    bool canSkip1 = false, canSkip2 = false, canSkip3 = false;

    // The infantry's level above which the training step is done.
    static constexpr int trainedLevel = 2;

    void OnMilitaryButtonDown();
    // With `_canUpgrade` a tap trains once when the iron covers it; the step passes when the infantry is trained
    // enough, or when no more training can be had now.
    void OnUpgradeButtonDown(bool _canUpgrade);
    void ShowSoldierTypeButton();
    void OnSoldierTypeButtonDown();
    void ShowNextEpochSoldier();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Begin();
    void ShowUpgrade();
    void ShowAttackLine();
    void ShowTypeButton();
    void ShowPrice();

    static Ref<UI_Military> Army();
    // The chosen type's panel in the Army tab, or none.
    static Ref<UI_Military_PanelUnlock> TypePanel();
};
