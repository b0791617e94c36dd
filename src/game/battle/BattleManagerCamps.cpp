/*
 * Puts soldiers on the field for both camps: one at a time, from an enemy config, or from a saved
 * snapshot. GenerateGroups has to come first, in a battle scene, because GroupOf looks up the
 * groups it makes. The makers all go through Recruit, which takes a soldier from a pool, adds it
 * to its camp's group and counts the player's population. They then set its place and stats,
 * either from the level tables or straight from the snapshot.
 */
#include "engine/base/Log.h"
#include "game/battle/BattleEnemyConfig.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/core/AssetsManager.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/military/FormationManager.h"
#include "game/military/MilitaryManager.h"
#include "game/units/BaseSoldier.h"

namespace {

void GiveStats(BaseSoldier& soldier, int level, double attack, double health)
{
    // The health reset comes last, so that it works from the health just set and not from what a
    // pooled soldier had before.
    soldier.SetSoldierLevel(level);
    soldier.SetSoldierAtk(float(attack));
    soldier.SetSoldierHp(float(health));
    soldier.soldierProperty->ResetHealth();
}

void GiveStatsOfLevel(BaseSoldier& soldier, const std::string& id, int level)
{
    const MilitaryManager& military = MilitaryManager::Instance();
    GiveStats(soldier, level, double(military.GetSoldierAttackByLevel(id, level)),
              double(military.GetSoldierHpByLevel(id, level)));
}

} // namespace

// Adds one SoldierGroup under each anchor of the scene. The enemy's needs its camp set; the
// player's stays as it is created.
void BattleManager::GenerateGroups()
{
    Node::Create("Group", GameSceneRoot()->PCGroup.Get()).Add<SoldierGroup>();
    Node::Create("Group", GameSceneRoot()->AIGroup.Get()).Add<SoldierGroup>().SetCamp(BattleCamp::AI, false);
}

// Neither the scene nor the group is checked for null, so call it inside a battle scene and after
// GenerateGroups.
SoldierGroup& BattleManager::GroupOf(BattleCamp camp)
{
    const BattleGameScene& scene = *GameSceneRoot();
    return *(camp == BattleCamp::PC ? scene.PCGroup : scene.AIGroup)->GetInChildren<SoldierGroup>();
}

// The index is the child's place under the group's node, not a place in the lists of the living.
// With three children 0 to 2 are looked up, while -1 and 3 give null.
Ref<BaseSoldier> BattleManager::FindSoldierByGroupIndex(BattleCamp camp, int index)
{
    const Node& group = GroupOf(camp).GetNode();
    return index >= 0 && index < group.ChildCount() ? group.Child(index).Get<BaseSoldier>() : nullptr;
}

Ref<BaseSoldier> BattleManager::Recruit(BattleCamp camp, SoldierAssetType side, const std::string& id)
{
    // A missing kind ends here, before the group or the population has changed, so callers have
    // nothing to undo.
    const Ref<BaseSoldier> soldier = AssetsManager::Instance().ApplyNewSoldier(side, id);
    if (!soldier) {
        Log::Error("找不到士兵对应的资源，士兵ID是 {}", id);
        return nullptr;
    }
    // Both camps of the arena draw on the player's pools.
    if (side == SoldierAssetType::Player)
        BattleHelper::SetBodyPVPMaterial(*soldier, camp == BattleCamp::PC);
    GroupOf(camp).DirectAddSoldier(*soldier);
    soldier->LookAt(soldier->battleDir());
    // CollectPCSoldierAsset takes this 1 off again when the soldier is removed from the formation.
    // Enemies have no part in the count.
    if (camp == BattleCamp::PC)
        FormationManager::Instance().AddPopulation_New(id, 1);
    return soldier;
}

Ref<BaseSoldier> BattleManager::GenerateSoldier_PC(const std::string& id, Vec3 point)
{
    const Ref<BaseSoldier> soldier = Recruit(BattleCamp::PC, SoldierAssetType::Player, id);
    if (!soldier)
        return nullptr;
    GiveStatsOfLevel(*soldier, id, MilitaryManager::GetSoliderCurLevelById(id));
    // Soldiers made from a snapshot use the same pools and get a speed modifier of their own, so
    // it is set back to 0 here.
    soldier->SetSoldierAtkSpdMod(0);
    // The point is in world space and its height is dropped: {3, 5, 2} places the soldier at {3,
    // 0, 2}.
    soldier->GetNode().SetPosition({point.x, 0, point.z});
    return soldier;
}

Ref<BaseSoldier> BattleManager::GenerateSoldier_AI_ByBattleEnemy(const std::string& id, Vec3 localPosition,
                                                                 Vec3 forward)
{
    const Ref<BaseSoldier> soldier = Recruit(BattleCamp::AI, SoldierAssetType::Enemy, id);
    if (!soldier)
        return nullptr;
    soldier->GetNode().SetLocalPosition(localPosition);
    // A zero vector means that the config gives no direction; the soldier then keeps the facing
    // that Recruit gave it.
    if (forward != Vec3(0))
        soldier->LookAt(forward);
    // CurEnemyGroupLevel has to be set before any enemy is made, since one level serves the whole
    // group.
    GiveStatsOfLevel(*soldier, id, CurEnemyGroupLevel);
    return soldier;
}

void BattleManager::GenerateSoldierAll_AI_ByBattlenemy(const BattleEnemyConfig& config)
{
    for (const BattleEnemyConfig::SoldierInfo& info : config.soldiersInfo)
        GenerateSoldier_AI_ByBattleEnemy(NameOf(info.soldierType), info.soldierPosition, info.soldierToward);
}

// False means that CurEnemyGroup has no config and nothing was made. True says only that the
// config was found; single kinds may still have been skipped.
bool BattleManager::GenerateSoldierAll_AI_PVE()
{
    const auto config = AssetsManager::FindBattleEnemy(CurEnemyGroup);
    if (config)
        GenerateSoldierAll_AI_ByBattlenemy(*config);
    return config != nullptr;
}

void BattleManager::GenerateSoldiersByGroupData(BattleCamp camp, const GroupSerializeData& snapshot)
{
    // A snapshot holds world positions on the player's side. Under the turned group they land on the far one.
    if (camp == BattleCamp::AI) {
        // The group is moved and turned before it is filled, because the soldiers' positions below
        // are local to it.
        Node& group = GroupOf(camp).GetNode();
        group.SetPosition(ConfigManager::Instance().battleConfig.PVP_GroupPosition);
        GroupOf(camp).SetCamp(camp, true);
        Log::Info("Ai group = {},{}", Utils::Vector3ToString(group.Position()),
                  Utils::Vector3ToString(ToEuler(group.LocalRotation())));
    }
    for (const SoldierSerializeData& data : snapshot.soldierDatas) {
        const Ref<BaseSoldier> soldier = Recruit(camp, SoldierAssetType::Player, data.soliderID);
        if (!soldier)
            return;
        soldier->GetNode().SetLocalPosition(Utils::StringToVector3(data.soliderPos));
        // The stats are taken as the snapshot holds them, not looked up by level. For the player's
        // own last formation, SyncLastGroupData has refreshed them beforehand.
        GiveStats(*soldier, data.soldierLevel, data.soliderAtk, data.soliderHp);
        soldier->SetSoldierAtkSpdMod(float(data.soldierAtkSpd));
    }
}
