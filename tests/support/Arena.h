#pragma once

#include "engine/scene/Templates.h"
#include "game/battle/BattleManager.h"
#include "game/core/AssetsManager.h"
#include "game/data/ConfigManager.h"
#include "game/economy/GameManager.h"
#include "game/units/BaseSoldier.h"

// A flat, empty field on which units fight with no battle around them. Make it just after loading the boot
// scene, which it keeps from leading on to the main one.
class Arena {
public:
    // `terrain` is the YAML of another field than the empty one.
    explicit Arena(std::string_view terrain = {})
    {
        GameManager::Instance().SetEnabled(false);
        ConfigManager::Instance().LoadData();
        GameManager::Instance().LoadData();
        if (!terrain.empty()) {
            Build(terrain);
            return;
        }
        Build("{layer: BattleGround, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 80]}}");
        Build("{NavSurface: {size: [60, 80], ground: BattleGround, obstacles: Obstacle}}");
    }

    static Node& Build(std::string_view yaml)
    {
        return Templates::Instantiate(Value::ParseYaml(yaml, "arena.yaml"), nullptr);
    }
    static std::vector<Ref<BaseSoldier>>& Living(BattleCamp camp)
    {
        BattleManager& battle = BattleManager::Instance();
        return camp == BattleCamp::PC ? battle.pcTotalSoldiers : battle.aiTotalSoldiers;
    }
    static bool IsDecided() { return Living(BattleCamp::PC).empty() || Living(BattleCamp::AI).empty(); }

    // From its side's pool. It stands idle, and so makes a dummy, until its onBattleBegin or Begin.
    BaseSoldier& Spawn(BattleCamp camp, std::string_view kind, Vec3 position, float health = 100, float attack = 10)
    {
        const auto side = camp == BattleCamp::PC ? SoldierAssetType::Player : SoldierAssetType::Enemy;
        return Enlist(*AssetsManager::Instance().ApplyNewSoldier(side, kind), camp, position, health, attack);
    }
    BaseSoldier& Enlist(BaseSoldier& soldier, BattleCamp camp, Vec3 position, float health = 100, float attack = 10)
    {
        soldier.soldierCamp = camp;
        soldier.GetNode().SetPosition(position);
        soldier.LookAt(soldier.battleDir());
        soldier.SetSoldierHp(health);
        soldier.SetSoldierAtk(attack);
        soldier.soldierProperty->ResetHealth();
        soldier.onDeadCB = [camp](bool, BaseSoldier& dead) { std::erase(Living(camp), &dead); };
        Living(camp).emplace_back(soldier);
        return *soldiers.emplace_back(soldier);
    }
    // Ranks, the first of them `distance` from the middle of the field.
    void Deploy(BattleCamp camp, std::string_view kind, int count, int perRank, float distance, float health = 100)
    {
        const float back = camp == BattleCamp::PC ? -1 : 1;
        for (int i = 0; i < count; ++i)
            Spawn(camp, kind, {(i % perRank - perRank / 2) * 1.2f, 0, back * (distance + i / perRank * 1.2f)}, health);
    }

    void Begin() const
    {
        for (const Ref<BaseSoldier>& soldier : soldiers)
            soldier->onBattleBegin();
    }
    // Sends every unit and weapon back to its pool.
    void Clear()
    {
        for (const Ref<BaseSoldier>& soldier : std::exchange(soldiers, {}))
            AssetsManager::Instance().RecyleSoldier(*soldier);
        AssetsManager::Instance().RecyleAllWeapon();
        Living(BattleCamp::PC).clear();
        Living(BattleCamp::AI).clear();
    }

    // The dead too.
    std::vector<Ref<BaseSoldier>> soldiers;
};
