#pragma once

#include "game/units/SoldierType.h"

class BaseSoldier;

// Rules that the battle, its units and the army's screens share.
class BattleHelper {
public:
    static constexpr std::string_view GAINT_HP_ID = "7", GAINT_ATK_ID = "8", GAINT_ATKSPD_ID = "9";

    // Measured between the edges of the two bodies.
    static bool isSoldiersInRange(float range, const BaseSoldier& a, const BaseSoldier& b);

    // `start` plus the giants' bonuses of this effect that name the group.
    static float GetGaintEffectRate(std::string_view effectId, SoldierGroupType group, float start);
    static float GetGaintHpRate(SoldierGroupType group) { return GetGaintEffectRate(GAINT_HP_ID, group, 1); }
    static float GetGaintAtkRate(SoldierGroupType group) { return GetGaintEffectRate(GAINT_ATK_ID, group, 1); }
    static float GetGaintATKSPDRate(SoldierGroupType group) { return GetGaintEffectRate(GAINT_ATKSPD_ID, group, 1); }
};
