#pragma once

#include "game/units/IWorldBoss.h"
#include "game/units/NearSoldier.h"

#include <map>

class BombWeapon;
class ParticleSystem;

// Where the units of one summon stand: below the template's root, about its position and facing.
class SummonerData : public Component {
public:
    // Every active unit below the root, found again when the number of children has changed.
    const std::vector<Ref<BaseSoldier>>& GetSummoners();
    // The place of unit `index`, from its summoner's, for one that faces `facing`.
    Vec3 GetSummonerPosOffset(Vec3 facing, int index);

private:
    std::vector<Ref<BaseSoldier>> summoners;
};

class TiggerProperty : public SoldierProperty {
public:
    void Fields(FieldList& fields) override;

    // Units a second, and the longest dash in seconds.
    float dashSpeed = 6, dashTime = 2;
    // The pause after any skill before the next.
    float SkillCD = 3;
};

// The world boss. Its health comes in steps, each of which begins at full health; after the last it can no longer be
// hurt and hits as hard as can be, so that only the end of the player's army ends the battle. All the damage that it
// takes is the score. It has no death: see docs/units.md.
class Tigger : public NearSoldier, public IWorldBoss {
public:
    void Fields(FieldList& fields) override;

    void onBattleBegin() override;
    void onGetDamage(float atk_dmg, DamageType damageType) override;
    // Begins the next step.
    void onDead(bool switchDead) override;
    void Reset() override;
    void ActiveWeapon() override;
    void InactiveWeapon() override;

    void SetStepProperty(int stepIndex) override;
    float DamageSumUp() const override { return totalDamage; }
    const WorldBossConfig* bossConfig() const override;
    const WorldBossConfig::WorldBossProperty* currentProperty() const override;

    // Which attack level the damage of this step has reached. It never passes the last level of atk_levels.
    int FindAtkIndex() const;
    // The name of a skill's state, or "NoSkill".
    std::string FindUsableSkill();
    // Whether the skill's own condition holds. Asking forgets a summon of which none lives.
    virtual bool FitSkillCondition(std::string_view skillState);
    // Starts the skill's own cooldown and the shared one.
    void SetBossSkillCD(const std::string& skillState);
    bool isBossSkillCD(const std::string& skillState) const { return bossSkillCD_Map.contains(skillState); }
    // The time since it was used, or 0 when it is ready.
    float GetBossSkillRestCD(const std::string& skillState) const;
    bool inGrandCD() const { return grandCD; }
    void SetInGrandCD(bool value) { grandCD = value; }

    // The units stand still until SummonerBeginBattle.
    void Summon(const std::string& summonID);
    void SummonerBeginBattle(const std::string& summonID);
    // Forgets a summon of which none lives.
    bool CheckSummonersDead(const std::string& summonID);
    void SummonBomb();
    // What a dash state shows while it winds up.
    void ShowDashReady(bool shown, float distance = 0);
    void EnableDashCollider(bool enabled);

    const TiggerProperty& Stats() const { return static_cast<const TiggerProperty&>(*soldierProperty); }
    int curStepIndex() const { return stepIndex; }
    Ref<BombWeapon> lastBomb() const { return curBombWeapon; }
    const std::map<std::string, std::vector<Ref<BaseSoldier>>>& Summoned() const { return summonerMaps; }

    // Further than ahead of the tiger where its bomb lands.
    float bombFlyDistance = 2.5f;

protected:
    BaseAI GetAI() override;
    void CustomAwake() override;
    void Update() override;

private:
    struct BossSkillCD {
        float cdTimer = 0;
    };
    // Hears what the dash runs into.
    struct DashContacts final : IHostWeaponSoldier {
        explicit DashContacts(Tigger& tiger) : tiger(tiger) {}
        BattleCamp GetSoldierCamp() const override { return tiger.soldierCamp; }
        void OnWeaponEnter(Collider& other) override { tiger.OnDashContact(other); }

        Tigger& tiger;
    };

    void NextStep();
    void UpdateHpBar();
    void TickGrandCD(float heap);
    void TickBossSkillCD(float heap);
    void OnDashContact(Collider& other);
    // Taken from its pool into the boss's group, and registered with the battle.
    Ref<BaseSoldier> Enrol(SoldierType kind, Vec3 position, Vec3 facing);

    // The first is a HostWeapon's, live only while a dash runs; the second is live with the claw.
    Ref<Collider> dashCollider, attachCollider;
    Ref<ParticleSystem> NextStepEffect1, NextStepEffect2, dashReadyEffect, dashHint;
    TemplatePath summonEffect;
    DashContacts dashContacts{*this};
    bool isBallteBegin = false;
    int stepIndex = 0;
    float stepDamage = 0;
    bool canGetDamage = true;
    std::map<std::string, std::vector<Ref<BaseSoldier>>> summonerMaps;
    Ref<BombWeapon> curBombWeapon;
    bool grandCD = false;
    float skillGrandCDTimer = 0;
    std::map<std::string, BossSkillCD, std::less<>> bossSkillCD_Map;
    float totalDamage = 0;
};
