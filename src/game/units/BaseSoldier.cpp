/*
 * Runs a unit's life and passes work between its parts. OnCreate finds the body, lets the AI fill
 * the state machine and then makes the skill; Update ticks states, skill and shove in that order,
 * until a corpse has lain long enough to be hidden. State names pass through ShortName on their
 * way to the machine, and SwitchState turns away what a dead unit may not do. onDead and Reset are
 * a pair: what the first turns off in the body, collider and ring, the second restores for the
 * next life.
 */
#include "game/units/BaseSoldier.h"

#include "engine/base/Service.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleHelper.h"
#include "game/units/EnemySearch.h"
#include "game/units/SoldierSkill.h"

#include <unordered_map>

REGISTER_COMPONENT(BaseSoldier);

namespace {

// In real time.
constexpr double corpseSeconds = 3.5;

// The soldier found on each node, since every contact asks and looking through the node's components is slow. An
// entry outlives its soldier, so each is checked when used, and the empty ones are dropped as the index grows.
struct SoldierIndex {
    std::unordered_map<const Node*, Ref<BaseSoldier>> soldiers;
    size_t sizeAtLastSweep = 0;
};

} // namespace

// Both are defined here, where BaseSkill is a complete type, because unique_ptr must be able to
// delete it.
BaseSoldier::BaseSoldier() = default;

BaseSoldier::~BaseSoldier() = default;

void BaseSoldier::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(soldierType, soldierGroupType, soldierAssetType, soliderModel, showHealthbar, inactiveOnDead, isLog);
    OPTIONAL_FIELDS(healthBarAnchor, campRing);
}

BaseSoldier* BaseSoldier::Of(const Collider& collider)
{
    const Node& owner = collider.GetNode();
    if (owner.tag != "Soldier")
        return nullptr;
    SoldierIndex& index = Service<SoldierIndex>();
    if (const auto found = index.soldiers.find(&owner); found != index.soldiers.end()) {
        // A new node can get the address of a destroyed one, so an entry counts only if its
        // soldier still exists and sits on this very node.
        if (BaseSoldier* soldier = found->second.Get(); soldier && &soldier->GetNode() == &owner)
            return soldier;
    }
    BaseSoldier* soldier = owner.Peek<BaseSoldier>();
    if (!soldier)
        return nullptr;
    // The limit grows with what the last sweep left: 10 entries put the next one at 84. This
    // spreads the cost of sweeping over many inserts.
    if (index.soldiers.size() >= index.sizeAtLastSweep * 2 + 64) {
        std::erase_if(index.soldiers, [](const auto& entry) { return !entry.second; });
        index.sizeAtLastSweep = index.soldiers.size();
    }
    // Overwrites a stale entry under the same address, which a plain insert would leave in place.
    index.soldiers.insert_or_assign(&owner, soldier);
    return soldier;
}

BaseSoldier* BaseSoldier::EnemyOf(BattleCamp camp, const Collider& collider)
{
    BaseSoldier* soldier = Of(collider);
    return soldier && soldier->soldierCamp != camp ? soldier : nullptr;
}

void BaseSoldier::OnCreate()
{
    soldierProperty = GetNode().Get<SoldierProperty>();
    soldierProperty->hostSoldier = this;
    FindBody();
    soliderAI = GetAI();
    soliderAI.InitAI(cFSM);
    soldierSkill = GetSkill();
    CustomAwake();
}

std::unique_ptr<BaseSkill> BaseSoldier::GetSkill()
{
    return nullptr;
}

void BaseSoldier::Update()
{
    if (isDead() && inactiveOnDead && Time::RealNow() - lastDeadTime >= corpseSeconds) {
        SetActive(false);
        return;
    }
    // A corpse still gets here until it is hidden, so its death state goes on running.
    cFSM.TickTime(Time::Delta());
    if (soldierSkill)
        soldierSkill->Tick();
    UpdatePushPosition();
}

void BaseSoldier::SetSoldierAtk(float atk)
{
    soldierProperty->BaseAttack = atk;
    // The base stays unscaled: for the PC camp, 10 at a rate of 1.5 gives a BaseAttack of 10 and
    // an Attack of 15.
    soldierProperty->Attack =
        soldierCamp == BattleCamp::PC ? atk * BattleHelper::GetGaintAtkRate(soldierGroupType) : atk;
}

void BaseSoldier::SetSoldierHp(float hp)
{
    soldierProperty->BaseHealth = hp;
    soldierProperty->Health = soldierCamp == BattleCamp::PC ? hp * BattleHelper::GetGaintHpRate(soldierGroupType) : hp;
}

void BaseSoldier::SetSoldierAtkSpdMod(float addRate)
{
    soldierProperty->AtkSpdModRate =
        soldierCamp == BattleCamp::PC ? BattleHelper::GetGaintATKSPDRate(soldierGroupType) : addRate;
}

void BaseSoldier::onBattleBegin()
{
    SwitchState(StateName::March);
}

void BaseSoldier::onBattleEnd()
{
    // A charge that ran out later would send it looking for a target again.
    EndSkill();
    SwitchState(HasState(StateName::Win) ? StateName::Win : StateName::Idle);
}

void BaseSoldier::onUseSkill(Vec3 targetPos)
{
    skillTargetPos = targetPos;
    if (soldierSkill)
        soldierSkill->onUseSkill(*this, targetPos);
}

void BaseSoldier::EndSkill()
{
    // The cast answers null for no skill or one of another sort, and then there is nothing to end.
    if (ContinousSkill* skill = GetSkill<ContinousSkill>())
        skill->onSkillEnd();
}

void BaseSoldier::onGetDamage(float atk_dmg, DamageType damageType)
{
    soldierProperty->Damage(damageType, atk_dmg);
}

void BaseSoldier::onDead(bool switchDead)
{
    rigibody->SetKinematic(true);
    modelCollider->SetEnabled(false);
    lastDeadTime = Time::RealNow();
    if (campRing)
        campRing->GetNode().SetActive(false);
    // The callback is taken out before it runs, so it cannot run twice, and it may set onDeadCB
    // anew without destroying itself. It comes before the switch, so it is called while the unit
    // is still in the state it died in.
    if (const auto report = std::exchange(onDeadCB, nullptr))
        report(switchDead, *this);
    if (switchDead)
        SwitchState(StateName::Dead);
}

void BaseSoldier::Reset()
{
    EndSkill();
    // SwitchState refuses Idle while isDead is set, so the stats must be reset first.
    soldierProperty->Reset();
    curTarget = nullptr;
    onDeadCB = nullptr;
    SwitchState(StateName::Idle);
    ResetBody();
}

std::string_view BaseSoldier::ShortName(std::string_view state) const
{
    // For an AI named "SpearmanAI", "SpearmanAI+WinState" becomes "WinState". A name with another
    // prefix comes back whole. The result points into the argument, which must outlive it.
    const size_t plus = state.find('+');
    return plus != state.npos && state.substr(0, plus) == GetAIName() ? state.substr(plus + 1) : state;
}

std::string BaseSoldier::curStateName() const
{
    return cFSM.CurState() ? GetAIName() + '+' + std::string(cFSM.CurState()->name) : "";
}

bool BaseSoldier::IsInState(std::string_view state) const
{
    return cFSM.CurState() && cFSM.CurState()->name == ShortName(state);
}

bool BaseSoldier::HasState(std::string_view state) const
{
    return cFSM.FindState(ShortName(state)) != nullptr;
}

void BaseSoldier::SwitchState(std::string_view state)
{
    // Death states are told by "Dead" in their name, so a new one must carry it to be entered
    // after death.
    if (HasState(state) && (!isDead() || state.find("Dead") != state.npos))
        cFSM.SwitchState(ShortName(state));
}

void BaseSoldier::Fall(std::optional<Vec3> facing)
{
    const bool isThrown = HasState(StateName::FloatDead);
    if (isThrown && facing)
        LookAt(*facing);
    SwitchState(isThrown ? StateName::FloatDead : StateName::Dead);
}

bool BaseSoldier::onAlert()
{
    return EnemySearch(*this).AnyWithin(soldierProperty->AlertDistance);
}

Ref<BaseSoldier> BaseSoldier::onSelectTarget()
{
    return EnemySearch(*this).Nearest();
}

BaseSoldier* BaseSoldier::LiveTarget() const
{
    return curTarget && !curTarget->isDead() ? curTarget.Get() : nullptr;
}

bool BaseSoldier::IsInReach(const BaseSoldier& other) const
{
    return BattleHelper::isSoldiersInRange(soldierProperty->AttackDistance, *this, other);
}
