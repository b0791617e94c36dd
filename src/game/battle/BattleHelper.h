#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/units/SoldierType.h"

class BaseSoldier;
enum class BattleSceneType;

// Rules that the battle, its units and the army's screens share.
class BattleHelper {
public:
    static constexpr std::string_view GAINT_HP_ID = "7", GAINT_ATK_ID = "8", GAINT_ATKSPD_ID = "9";
    static constexpr std::string_view GAINT_SKILLCD_ID = "32", GAINT_INITCD_ID = "34";
    static constexpr std::string_view SKILL_CD_AB_KEY = "BATTLE_SKILL_CD", SKILL_CD_A_CONFIG = "A",
                                      SKILL_CD_B_CONFIG = "B";
    // What a search for a point answers when it finds nobody.
    static constexpr Vec3 INVALID_POINT{-10000, -10000, -10000};

    // Measured between the edges of the two bodies.
    static bool isSoldiersInRange(float range, const BaseSoldier& a, const BaseSoldier& b);

    // `start` plus the giants' bonuses of this effect that name the group.
    static float GetGaintEffectRate(std::string_view effectId, SoldierGroupType group, float start);
    static float GetGaintHpRate(SoldierGroupType group) { return GetGaintEffectRate(GAINT_HP_ID, group, 1); }
    static float GetGaintAtkRate(SoldierGroupType group) { return GetGaintEffectRate(GAINT_ATK_ID, group, 1); }
    static float GetGaintATKSPDRate(SoldierGroupType group) { return GetGaintEffectRate(GAINT_ATKSPD_ID, group, 1); }
    // Seconds less.
    static float GetGaintINITCD(SoldierGroupType group) { return GetGaintEffectRate(GAINT_INITCD_ID, group, 0); }
    static float GetGaintSKILLCD(SoldierGroupType group) { return GetGaintEffectRate(GAINT_SKILLCD_ID, group, 0); }

    // Near for a number that is no military type, and for the wild kinds.
    static SoldierGroupType GetSoldierType(int militaryType);
    static SoldierGroupType SoldierType2GroupType(std::string_view id);
    static SoldierGroupType SoldierType2GroupType(SoldierType kind) { return SoldierType2GroupType(NameOf(kind)); }
    // The kind of the same military type that the player fields now.
    static std::string SyncEpochSoldierType(int savedEpoch, const std::string& id);

    // "Scene_grass_plain".
    static std::string FromatBattleSceneStr(std::string_view base, BattleSceneType terrain);
    // As its group's data says, in the newer form or else the older one; false when there is neither.
    static bool GetEnemyIsBoss(const std::string& enemyGroup);
    // Less than 1 as the camera rises.
    static float GetDrawRatio();
    // Alive or dead.
    static Ref<BaseSoldier> FindSoldierByType(BattleCamp camp, SoldierType kind);
    static void SetBodyPVPMaterial(BaseSoldier& soldier, bool self);

    // The sum of the positions of the asker's enemies in this group, over the number of all the player's living.
    static Vec3 FindPCAveragePoint(BattleCamp asker, SoldierGroupType group, bool isDead);
    // Where that one of them stands who is nearest to it.
    static Vec3 NearPCAveragePnint(BattleCamp asker, SoldierGroupType group, bool isDead);
};
