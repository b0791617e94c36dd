/*
 * Runs a boss that fights through steps of health, with skills, summoned packs and bombs. Decide
 * is the hub: it picks a ready skill or a target, and the skill, halt and pause states lead back
 * to it. Damage adds to the step's tally, which selects the attack, and onDead moves stepIndex on
 * instead of ending the boss. A null currentProperty means that no configured step is left. The
 * states call back into Tigger, which keeps the cooldowns, the packs and the current bomb.
 */
#include "game/units/kinds/Tigger.h"

#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/SoldierGroup.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_WorldBossBar.h"
#include "game/core/AssetsManager.h"
#include "game/core/SoundMgr.h"
#include "game/core/TimerManager.h"
#include "game/data/ConfigManager.h"
#include "game/units/BattleEffects.h"
#include "game/units/Heading.h"
#include "game/units/kinds/BombWeapon.h"
#include "game/units/states/MeleeStates.h"

#include <limits>

REGISTER_COMPONENT(Tigger);
REGISTER_COMPONENT(TiggerProperty);
REGISTER_COMPONENT(SummonerData);

namespace {

// The configuration's skillState strings are passed straight to SwitchState, so they must match
// the names of the states here.
constexpr std::string_view noSkill = "NoSkill", summonA1 = "Summon_A1", summonA2 = "Summon_A2";
constexpr std::string_view summonState1 = "SummonState_1", summonState2 = "SummonState_2", bombState = "SummonBomb";
constexpr std::string_view dashStop = "DashStop";
constexpr float largest = std::numeric_limits<float>::max();

// Unchecked, and sound because the states that use it can only be built with a Tigger.
Tigger& TigerOf(BaseSoldier& soldier)
{
    return static_cast<Tigger&>(soldier);
}

// Every frame: a skill if one is ready, or else the nearest enemy.
class DecideState final : public SoldierState {
public:
    explicit DecideState(Tigger& unit) : SoldierState(unit, StateName::Decide) {}
    void Enter() override { soldier.TriggerAnima("any2idle"); }
    void Stay(float) override
    {
        Tigger& tiger = TigerOf(soldier);
        if (const std::string skill = tiger.FindUsableSkill(); skill != noSkill) {
            Log::Info("{}+{}", soldier.GetAIName(), skill);
            // Both the skill's own cooldown and the shared one start as the skill begins, not when
            // it ends.
            tiger.SetBossSkillCD(skill);
            soldier.SwitchState(skill);
            return;
        }
        soldier.curTarget = soldier.onSelectTarget();
        // Without a target it stays here and asks again at the next call.
        if (soldier.curTarget)
            soldier.SwitchState(StateName::Chase);
    }
};

// A skill that plays a clip and acts at one frame of it.
class SkillState : public SoldierAnimaState {
public:
    // Both times are in frames of the clip, and actAt must come before length, or the state would
    // be over before it acts.
    struct Rule {
        std::string_view state, trigger;
        float length, actAt;
    };

    SkillState(Tigger& unit, Rule rule) : SoldierAnimaState(unit, rule.state), rule(rule) {}

protected:
    virtual void Begin() {}
    virtual void Act() = 0;
    void OnSequenceend() override { soldier.SwitchState(StateName::Decide); }

private:
    void InitSequence(Sequence& sequence) override
    {
        sequence.totalTime = AnimaFrames(rule.length);
        sequence.AddEvent(0, [this] {
            // Runs before the clip starts, so that a turn made in Begin already holds for clip and
            // act.
            Begin();
            soldier.TriggerAnima(rule.trigger, Stats().AttackSpeedRate());
        });
        sequence.AddEvent(AnimaFrames(rule.actAt), [this] { Act(); });
    }

    Rule rule;
};

// The pack appears at frame 28 but is let loose when the clip ends: 60 frames later in the long
// clip of 88, 16 in the short one of 44.
class SummonState final : public SkillState {
public:
    SummonState(Tigger& unit, std::string_view state, std::string_view summonID, float length)
        : SkillState(unit, {.state = state, .trigger = "any2summon", .length = length, .actAt = 28}), summonID(summonID)
    {
    }

private:
    void Act() override { TigerOf(soldier).Summon(summonID); }
    void OnSequenceend() override
    {
        TigerOf(soldier).SummonerBeginBattle(summonID);
        SkillState::OnSequenceend();
    }

    std::string summonID;
};

// Throws towards the middle of the field.
class BombState final : public SkillState {
public:
    explicit BombState(Tigger& unit)
        : SkillState(unit, {.state = bombState, .trigger = "any2bomb", .length = 30, .actAt = 21})
    {
    }

private:
    // The middle is the origin: from (4, 0, -6) it faces along (-4, 0, 6). SummonBomb throws along
    // this heading, so the turn has to come first.
    void Begin() override { soldier.LookAt(Flat(-soldier.Position())); }
    void Act() override { TigerOf(soldier).SummonBomb(); }
};

// Winds up for two seconds, then runs at the farthest enemy that there was.
class TigerDashState final : public SoldierState {
public:
    explicit TigerDashState(Tigger& unit) : SoldierState(unit, StateName::Dash) {}

    // False during the wind-up, although the state is already Dash; OnDashContact needs the
    // difference.
    bool getInDash() const { return inDash; }

    // Direction and running time are fixed here, before the wind-up, so an enemy that moves in
    // those two seconds is not followed.
    void Enter() override
    {
        Tigger& tiger = TigerOf(soldier);
        inDash = false;
        inReadyDash = true;
        readyTimer = 0;
        // Stay moves the node itself, so the usual movement is held until Exit.
        soldier.FreezeMove(true);
        soldier.TriggerAnima("any2charge");
        dashSpeed = tiger.Stats().dashSpeed;
        float farthest = 0;
        bool found = false;
        for (const Ref<BaseSoldier>& enemy : BattleManager::Instance().GetHostilitySoldiers(BattleCamp::AI)) {
            if (enemy->isDead())
                continue;
            const float distance = glm::distance(enemy->Position(), soldier.Position());
            // The first living enemy is taken at whatever distance; later ones must be strictly
            // farther.
            if (found && distance <= farthest)
                continue;
            found = true;
            farthest = distance;
            dashDir = DirectionOf(enemy->Position() - soldier.Position());
            const float body = soldier.GetBodyDistance(enemy->Position());
            // It stops short by the body distance: 10 away with a body of 2 at speed 8 runs for 1
            // second, unless the property's dashTime is shorter. An enemy already within the body
            // distance is run at over the full distance.
            dashTime = std::min((distance > body ? distance - body : distance) / dashSpeed, tiger.Stats().dashTime);
        }
        soldier.LookAt(Flat(dashDir));
        tiger.ShowDashReady(true, farthest);
    }

    void Stay(float timeHeap) override
    {
        Tigger& tiger = TigerOf(soldier);
        if (inReadyDash && (readyTimer += timeHeap) >= readyTime) {
            // Off during the wind-up, so the collider reports nothing until the run starts.
            tiger.EnableDashCollider(true);
            soldier.TriggerAnima("any2dash");
            SoundMgr::Instance().PlaySoundSingleTrack("Skill_Rage");
            dashTimer = 0;
            inDash = true;
            inReadyDash = false;
            tiger.ShowDashReady(false);
        }
        if (!inDash)
            return;
        dashTimer += timeHeap;
        // Tested before the move, so the step that goes over the time is not run.
        if (dashTimer > dashTime) {
            soldier.SwitchState(StateName::Decide);
            return;
        }
        soldier.GetNode().SetPosition(soldier.Position() + dashDir * dashSpeed * timeHeap);
        soldier.LookAt(dashDir);
    }

    // Clears up for each way out, including a halt in mid-run by OnDashContact.
    void Exit() override
    {
        soldier.FreezeMove(false);
        TigerOf(soldier).EnableDashCollider(false);
        TigerOf(soldier).ShowDashReady(false);
        inDash = false;
    }

private:
    float dashSpeed = 0;
    Vec3 dashDir{0, 0, 1};
    float dashTime = 0, dashTimer = 0;
    bool inDash = false, inReadyDash = true;
    float readyTimer = 0, readyTime = 2;
};

// Halted by a unit that charges cannot hurt.
class DashStopState final : public SoldierAnimaState {
public:
    explicit DashStopState(Tigger& unit) : SoldierAnimaState(unit, dashStop) {}

private:
    void InitSequence(Sequence& sequence) override
    {
        // Half a second of standing still before it decides again.
        sequence.totalTime = 0.5f;
        sequence.AddEvent(0, [this] {
            if (soldier.modelAnimator)
                soldier.modelAnimator->CrossFade("Tiger_Stop");
        });
    }
    void OnSequenceend() override { soldier.SwitchState(StateName::Decide); }
};

// One of two blows, which keep their own times whatever the attack speed.
class ClawState final : public SwingState {
public:
    explicit ClawState(Tigger& unit) : SwingState(unit, {.followsAttackSpeed = false}), tiger(unit) {}

private:
    void InitSequence(Sequence& sequence) override
    {
        // The divisions stretch the times: the first blow is live from 18 to 30, the second from
        // about 14.5 to 25.5. In both, the live part lasts to the very end.
        constexpr SwingRule variants[] = {{.trigger = "any2attack0",
                                           .on = 9 / 0.5f,
                                           .off = 15 / 0.5f,
                                           .length = 15 / 0.5f,
                                           .followsAttackSpeed = false},
                                          {.trigger = "any2attack1",
                                           .on = 8 / 0.55f,
                                           .off = 14 / 0.55f,
                                           .length = 14 / 0.55f,
                                           .followsAttackSpeed = false}};
        // The upper bound is left out, so this gives 0 or 1. The rule has to be in place before
        // the base builds the sequence.
        rule = variants[Random::Range(0, 2)];
        SwingState::InitSequence(sequence);
    }
    // The clip is still given the attack speed, although the times of the blow do not follow it.
    void WindUp(float) override { SwingState::WindUp(Stats().AttackSpeedRate()); }
    void Strike() override
    {
        SwingState::Strike();
        ShowClaw(true);
        // Heard with each strike, whether or not it touches anyone.
        BattleEffects::PlayOneOf(tiger.hit.sounds);
    }
    void Recover() override
    {
        SwingState::Recover();
        ShowClaw(false);
    }
    void ShowClaw(bool shown) const
    {
        // The trail is the weapon's first child; a weapon without one shows nothing.
        if (!tiger.weapon || tiger.weapon->GetNode().ChildCount() == 0)
            return;
        Node& trail = tiger.weapon->GetNode().Child(0);
        trail.SetActive(shown);
        if (const Ref<ParticleSystem> particles = trail.Get<ParticleSystem>(); shown && particles)
            particles->Play();
    }

    Tigger& tiger;
};

// Leads back to Decide after a blow, so that a skill which has become ready goes before the next
// one.
class TigerPauseState final : public AttackCDState {
public:
    explicit TigerPauseState(Tigger& unit) : AttackCDState(unit, {.followsAttackSpeed = false}) {}

private:
    void Decide() override { soldier.SwitchState(StateName::Decide); }
};

// Accepts an effect that is not set. The node is made active before it plays.
void Show(const Ref<ParticleSystem>& effect, bool shown)
{
    if (!effect)
        return;
    effect->GetNode().SetActive(shown);
    if (shown)
        effect->Play();
}

} // namespace

// Gathers the active units afresh when the cached count differs from the number of children. The
// order of this list is what GetSummonerPosOffset means by index.
const std::vector<Ref<BaseSoldier>>& SummonerData::GetSummoners()
{
    if (std::ssize(summoners) != GetNode().ChildCount()) {
        summoners.clear();
        for (const Ref<BaseSoldier>& unit : GetNode().GetAllInChildren<BaseSoldier>())
            if (unit->GetNode().IsActive())
                summoners.push_back(unit);
    }
    return summoners;
}

// Carries a unit's place in the layout over to another heading, which should have length 1. In a
// layout facing (0, 0, 1), a unit at (3, 0, 0) stands 90 degrees round; for a boss facing (1, 0,
// 0) the offset becomes (0, 0, -3). An index outside the list throws.
Vec3 SummonerData::GetSummonerPosOffset(Vec3 facing, int index)
{
    const Node& root = GetNode();
    const Vec3 toward = GetSummoners().at(index)->GetNode().Position() - root.Position();
    const Vec3 forward = Flat(ForwardOf(root)), flat = Flat(toward);
    const float angle = std::atan2(glm::cross(forward, flat).y, glm::dot(forward, flat));
    return glm::angleAxis(angle, Vec3(0, 1, 0)) * facing * glm::length(toward);
}

void TiggerProperty::Fields(FieldList& fields)
{
    SoldierProperty::Fields(fields);
    FIELDS(dashSpeed, dashTime, SkillCD);
}

void Tigger::Fields(FieldList& fields)
{
    NearSoldier::Fields(fields);
    FIELDS(dashCollider, NextStepEffect1, NextStepEffect2, dashReadyEffect, dashHint, bombFlyDistance, summonEffect);
    OPTIONAL_FIELDS(attachCollider);
}

// Built from an empty set and not from MeleeAI: it has neither a death nor a thrown state, because
// running out of health only starts the next step.
BaseAI Tigger::GetAI()
{
    BaseAI ai("TiggerAI");
    ai.Add<IdleState>(*this);
    ai.Add<DecideState>(*this);
    ai.Add<SummonState>(*this, summonState1, summonA1, 88.0f);
    ai.Add<SummonState>(*this, summonState2, summonA2, 44.0f);
    ai.Add<BombState>(*this);
    ai.Add<TigerDashState>(*this);
    ai.Add<ChaseState>(*this, StateName::Decide);
    ai.Add<ClawState>(*this);
    ai.Add<DashStopState>(*this);
    ai.Add<TigerPauseState>(*this);
    return ai;
}

void Tigger::CustomAwake()
{
    NearSoldier::CustomAwake();
    if (const Ref<HostWeapon> dash = dashCollider->GetNode().Get<HostWeapon>())
        dash->SetHost(dashContacts);
    EnableDashCollider(false);
}

void Tigger::Update()
{
    // The cooldowns move first, so whatever the base update does already sees those that end in
    // this frame.
    TickGrandCD(Time::Delta());
    TickBossSkillCD(Time::Delta());
    NearSoldier::Update();
}

void Tigger::onBattleBegin()
{
    SwitchState(StateName::Decide);
    // Skill cooldowns stand still until this is set.
    isBallteBegin = true;
    UpdateHpBar();
}

void Tigger::Reset()
{
    NearSoldier::Reset();
    canGetDamage = true;
    for (const auto* effect : {&NextStepEffect1, &NextStepEffect2, &dashReadyEffect, &dashHint})
        Show(*effect, false);
    stepIndex = 0;
    EnableDashCollider(false);
    bossSkillCD_Map.clear();
    // Forgets the packs and the bomb without touching the units themselves.
    summonerMaps.clear();
    curBombWeapon = nullptr;
}

const WorldBossConfig* Tigger::bossConfig() const
{
    return ConfigManager::Instance().GetWorldBossConfig(soldierType);
}

// Null when the boss has no configuration or stepIndex is past its last step; callers must handle
// both.
const WorldBossConfig::WorldBossProperty* Tigger::currentProperty() const
{
    const WorldBossConfig* config = bossConfig();
    return config ? config->FindProperty(stepIndex) : nullptr;
}

void Tigger::SetStepProperty(int index)
{
    // The pool keeps what the last battle left, and the result of that one is read after its Reset.
    if (index == 0) {
        totalDamage = stepDamage = 0;
        grandCD = false;
        skillGrandCDTimer = 0;
    }
    const WorldBossConfig* config = bossConfig();
    if (const auto* step = config ? config->FindProperty(index) : nullptr) {
        SetSoldierHp(step->hp);
    } else {
        // Beyond the last step it takes no more damage, and its attack is as high as a float can
        // go.
        canGetDamage = false;
        SetSoldierHp(largest);
        SetSoldierAtk(largest);
    }
    // Comes after the new maximum is set, so that the step starts with full health.
    soldierProperty->ResetHealth();
}

void Tigger::onGetDamage(float atk_dmg, DamageType damageType)
{
    if (!canGetDamage)
        return;
    // Counted before the damage is dealt, because that can end the step, and NextStep sets
    // stepDamage back to zero.
    totalDamage += atk_dmg;
    stepDamage += atk_dmg;
    soldierProperty->Damage(damageType, atk_dmg);
    // Looked up after the damage, so a hit that has moved the boss on takes its attack from the
    // new step.
    if (const auto* step = currentProperty(); step && !step->atk_levels.empty())
        SetSoldierAtk(step->atk_levels[FindAtkIndex()]);
}

// Replaces the base behaviour altogether: the boss stays in play and goes on to its next step.
void Tigger::onDead(bool)
{
    inactiveOnDead = false;
    NextStep();
}

void Tigger::NextStep()
{
    // Excess damage is not carried over: a hit of 500 on the last 100 health adds 500 to
    // totalDamage, but the new step starts full.
    stepDamage = 0;
    // Must come before the calls below, since the health bar is filled from the step that
    // stepIndex names.
    ++stepIndex;
    SetStepProperty(stepIndex);
    UpdateHpBar();
    Show(NextStepEffect1, true);
    Show(NextStepEffect2, true);
    // The callback holds its own reference to the effect, and hides it after three seconds.
    TimerManager::Instance().ApplyTimer(this, 3, [effect = NextStepEffect2] {
        if (effect)
            effect->GetNode().SetActive(false);
    });
}

void Tigger::UpdateHpBar()
{
    const Ref<UI_Battle> screen = BattleManager::Instance().battleUI;
    if (!screen)
        return;
    const auto* step = currentProperty();
    if (!step) {
        // With no step left, the bar is emptied and the boss taken off it.
        screen->worldBossHp->SetCurAmount(0);
        screen->regisetWorldBoss(nullptr);
        return;
    }
    screen->regisetWorldBoss(this);
    screen->worldBossHp->SetSetp(stepIndex, step->hp, step->hp_levels);
    Log::Info("Set New Step {}", stepIndex);
}

// Counts the health levels that the step's damage has used up. With levels of 100, 200 and 300,
// damage of 99 gives 0, 100 gives 1 and 300 gives 2. An empty attack ladder also gives 0, so the
// caller must check for that before indexing.
int Tigger::FindAtkIndex() const
{
    const auto* step = currentProperty();
    if (!step)
        return 0;
    int index = 0;
    float sum = 0;
    for (const float level : step->hp_levels) {
        sum += level;
        if (sum > stepDamage)
            break;
        ++index;
    }
    // A ladder of attacks shorter than that of health keeps its last.
    return std::clamp(index, 0, std::max(0, int(step->atk_levels.size()) - 1));
}

void Tigger::TickGrandCD(float heap)
{
    // The timer only advances while the shared cooldown is on.
    if (grandCD && (skillGrandCDTimer += heap) >= Stats().SkillCD)
        grandCD = false;
}

// An entry in the map means that the skill is cooling down. It is erased once its time is up, or
// if the configuration does not know the skill.
void Tigger::TickBossSkillCD(float heap)
{
    if (!isBallteBegin)
        return;
    const WorldBossConfig* config = bossConfig();
    for (auto entry = bossSkillCD_Map.begin(); entry != bossSkillCD_Map.end();) {
        const auto* info = config ? config->FindSkillInfo(entry->first) : nullptr;
        entry->second.cdTimer += heap;
        entry = !info || entry->second.cdTimer >= info->skillCD ? bossSkillCD_Map.erase(entry) : std::next(entry);
    }
}

void Tigger::SetBossSkillCD(const std::string& skillState)
{
    // A skill that is still cooling keeps its timer, and the shared cooldown is not started again.
    if (bossSkillCD_Map.contains(skillState))
        return;
    bossSkillCD_Map[skillState] = {};
    skillGrandCDTimer = 0;
    grandCD = true;
}

// Gives the seconds counted since the skill was used, which rise with time, and 0 for a skill that
// is not cooling down.
float Tigger::GetBossSkillRestCD(const std::string& skillState) const
{
    const auto found = bossSkillCD_Map.find(skillState);
    return found == bossSkillCD_Map.end() ? 0 : found->second.cdTimer;
}

std::string Tigger::FindUsableSkill()
{
    const auto* step = currentProperty();
    if (grandCD || !step)
        return std::string(noSkill);
    // A step was found, so the configuration exists.
    const auto& skills = bossConfig()->skills;
    std::vector<std::string_view> ready;
    // A step opens the first skillCount skills of the list: with 2 out of 4, the last two are left
    // out. Those that are ready have equal chances.
    for (int i = 0; i < std::min(step->skillCount, int(skills.size())); ++i)
        if (!isBossSkillCD(skills[i].skillState) && FitSkillCondition(skills[i].skillState))
            ready.push_back(skills[i].skillState);
    return std::string(ready.empty() ? noSkill : ready[Random::Range(0, int(ready.size()))]);
}

// A pack must be dead before it is called again, and so must the bomb; other skills need only
// their cooldowns.
bool Tigger::FitSkillCondition(std::string_view skillState)
{
    if (skillState == summonState1)
        return CheckSummonersDead(std::string(summonA1));
    if (skillState == summonState2)
        return CheckSummonersDead(std::string(summonA2));
    if (skillState == bombState)
        return !curBombWeapon || curBombWeapon->isDead();
    return true;
}

// A pack that was never called counts as dead, and so does an empty one or a unit that is gone.
// Finding it dead also erases its entry, without which Summon would refuse to call it again.
bool Tigger::CheckSummonersDead(const std::string& summonID)
{
    const auto found = summonerMaps.find(summonID);
    if (found == summonerMaps.end())
        return true;
    if (!std::ranges::all_of(found->second, [](const Ref<BaseSoldier>& unit) { return !unit || unit->isDead(); }))
        return false;
    summonerMaps.erase(found);
    return true;
}

// Takes a unit for the boss's side and enters it in the battle. Gives null when none can be had,
// which callers must expect.
Ref<BaseSoldier> Tigger::Enrol(SoldierType kind, Vec3 position, Vec3 facing)
{
    const Ref<BaseSoldier> unit = AssetsManager::Instance().ApplyNewSoldier(SoldierAssetType::Enemy, NameOf(kind));
    if (!unit)
        return nullptr;
    Node* parent = GetNode().Parent();
    if (const Ref<SoldierGroup> group = parent ? parent->Get<SoldierGroup>() : nullptr) {
        group->DirectAddSoldier(*unit);
    } else {
        unit->GetNode().SetParent(parent, Keep::World);
        unit->soldierCamp = soldierCamp;
    }
    // Placed after it has its parent, so that joining the group cannot shift it.
    unit->GetNode().SetPosition(position);
    unit->LookAt(facing);
    BattleManager& battle = BattleManager::Instance();
    // The camp is read here, so it has to be settled by now.
    battle.RegisterSoldider(unit->soldierCamp, *unit);
    if (battle.battleUI && unit->showHealthbar)
        battle.battleUI->RegisterHealthBar(*unit);
    return unit;
}

void Tigger::Summon(const std::string& summonID)
{
    // The entry stays until CheckSummonersDead finds the pack dead and removes it.
    if (summonerMaps.contains(summonID))
        return;
    std::vector<Ref<BaseSoldier>> summoned;
    const auto* step = currentProperty();
    const auto* data = step ? step->FindSummonData(summonID) : nullptr;
    // The layout is a prototype, read for kinds and places alone; the units that fight come from
    // Enrol.
    Node* layout = data ? Templates::Prototype(data->summonerData.path) : nullptr;
    if (const Ref<SummonerData> group = layout ? layout->Get<SummonerData>() : nullptr) {
        const Vec3 forward = ForwardOf(GetNode());
        const auto& members = group->GetSummoners();
        for (int i = 0; i < std::ssize(members); ++i) {
            const Ref<BaseSoldier> unit =
                Enrol(members[i]->soldierType, Position() + group->GetSummonerPosOffset(forward, i), forward);
            if (!unit)
                continue;
            unit->SetSoldierHp(data->hp);
            unit->SetSoldierAtk(data->atk);
            unit->soldierProperty->ResetHealth();
            summoned.push_back(unit);
            BattleEffects::Show(summonEffect, 0.5f, unit->Position());
        }
    }
    // Stored even when empty, for instance without a layout; the next check then frees the skill
    // again.
    summonerMaps[summonID] = std::move(summoned);
}

// Called when the summoning clip ends; until then the pack has not been told that the battle has
// begun.
void Tigger::SummonerBeginBattle(const std::string& summonID)
{
    const auto found = summonerMaps.find(summonID);
    if (found == summonerMaps.end())
        return;
    for (const Ref<BaseSoldier>& unit : found->second) {
        if (!unit)
            continue;
        unit->onBattleBegin();
        unit->SwitchState(StateName::Target);
    }
}

void Tigger::SummonBomb()
{
    const auto* step = currentProperty();
    if (!step)
        return;
    // Reads the step's parameters by position: the first is the bomb's health, the second its
    // attack. One that is missing or is no number is logged, counting from 1, and taken as 0.
    const auto number = [&](size_t index) {
        const auto value =
            index < step->customDatas.size() ? ParseNumber<float>(step->customDatas[index].parameter) : std::nullopt;
        if (!value)
            Log::Warning("The boss's step {} gives its bomb no number as parameter {}", stepIndex, index + 1);
        return value.value_or(0);
    };
    const Vec3 forward = ForwardOf(GetNode());
    const Ref<BaseSoldier> unit = Enrol(SoldierType::BossBomb, Position() + forward * 2.0f, forward);
    const Ref<BombWeapon> bomb = unit ? unit->GetNode().Get<BombWeapon>() : nullptr;
    if (!bomb)
        return;
    bomb->SetSoldierHp(number(0));
    bomb->SetSoldierAtk(number(1));
    // It starts 2 ahead of the boss and flies for one second. With a bombFlyDistance of 6 it
    // covers 8, and lands 10 from the boss.
    bomb->Fire(bomb->Position(), bomb->Position() + forward * (bombFlyDistance + 2), 1);
    bomb->soldierProperty->ResetHealth();
    curBombWeapon = bomb;
    // Made while the bomb is in the air, because its landing starts the hint only if there is one.
    bomb->ShowHint();
}

void Tigger::ShowDashReady(bool shown, float distance)
{
    Show(dashReadyEffect, shown);
    Show(dashHint, shown);
    // An eighth of a second for each unit of distance: an enemy 16 away gives 2 seconds.
    if (shown && dashHint)
        dashHint->lifetime = Vec2(0.125f * distance);
}

void Tigger::EnableDashCollider(bool enabled)
{
    if (dashCollider)
        dashCollider->SetEnabled(enabled);
}

// The optional second collider goes live and dead together with the weapon.
void Tigger::ActiveWeapon()
{
    NearSoldier::ActiveWeapon();
    if (attachCollider)
        attachCollider->SetEnabled(true);
}

void Tigger::InactiveWeapon()
{
    NearSoldier::InactiveWeapon();
    if (attachCollider)
        attachCollider->SetEnabled(false);
}

// Contacts count only in the Dash state and only with an enemy of the boss's camp.
void Tigger::OnDashContact(Collider& other)
{
    BaseSoldier* victim = IsInState(StateName::Dash) ? EnemyOf(soldierCamp, other) : nullptr;
    if (!victim)
        return;
    const auto* dash = dynamic_cast<const TigerDashState*>(cFSM.FindState(StateName::Dash));
    // Tested before the damage, so the unit that halts the run is not hurt by it. The switch also
    // leaves Dash, whose Exit turns the collider off.
    if (dynamic_cast<AntiChargeSoldier*>(victim) && dash && dash->getInDash()) {
        SwitchState(dashStop);
        return;
    }
    ShowHit(other);
    victim->onGetDamage(soldierProperty->Attack, DamageType::Dash);
    // Only a victim that this hit has killed and that has the thrown state is thrown; riders lack
    // it.
    if (victim->isDead() && victim->HasState(StateName::FloatDead))
        victim->Fall(Flat(Position() - victim->Position()));
}
