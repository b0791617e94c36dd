#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/units/BaseSoldier.h"
#include "game/units/DashHelper.h"

// The speed of a charge. Every kind that charges has it among its stats, through ChargingProperty.
struct ChargeSpeed {
    // Units a second.
    float dashSpeed = 3;
};

// The stats of a kind that charges: those of `Base`, and the speed of its charge.
template <class Base>
class ChargingProperty : public Base, public ChargeSpeed {
public:
    void Fields(FieldList& fields) override
    {
        Base::Fields(fields);
        FIELDS(dashSpeed);
    }
};

// Mounts a class of unit: gives it the Dash skill and damage by contact. `Helper` is NearDashHelper or
// RemoteDashHelper. Its stats are a ChargingProperty, and the kind has a DashState.
template <class Base, class Helper>
class ChargingSoldier : public Base, public IDashHelper {
public:
    void Fields(FieldList& fields) override
    {
        Base::Fields(fields);
        FIELDS(skillSound, hurtCD);
        OPTIONAL_FIELDS(skillEffect, skillCollider);
    }

    void onBattleBegin() override
    {
        Base::onBattleBegin();
        isBeginBattle = true;
    }
    void onBattleEnd() override
    {
        Base::onBattleEnd();
        ShowSkillEffect(false);
    }
    void onDead(bool switchDead) override
    {
        Base::onDead(switchDead);
        // It is never thrown, so there is nothing for the weapon to choose.
        if (!switchDead)
            this->SwitchState(StateName::Dead);
        ShowSkillEffect(false);
    }
    void Reset() override
    {
        Base::Reset();
        isBeginBattle = false;
        helper.Reset();
        ShowSkillEffect(false);
        EnableSkillCollider(skillColliderStartsOn);
    }
    void OnTriggerBegan(Collider& other) override { helper.OnContact(other); }

    float DashSpeed() const override { return dynamic_cast<const ChargeSpeed&>(*this->soldierProperty).dashSpeed; }
    BaseSoldier& Rider() override { return *this; }
    SoldierSkill::Dash& GetDash() override { return *Rider().template GetSkill<SoldierSkill::Dash>(); }
    void ShowChargeHit(const Collider& victim) override { this->ShowHit(victim); }
    void SetCanDamage(bool canDamage) override { helper.SetCanDamage(canDamage); }

protected:
    std::unique_ptr<BaseSkill> GetSkill() override { return std::make_unique<SoldierSkill::Dash>(skillEffect); }
    void CustomAwake() override
    {
        Base::CustomAwake();
        skillColliderStartsOn = skillCollider && skillCollider->IsEnabled();
    }
    void Update() override
    {
        Base::Update();
        helper.Tick(Time::Delta());
    }

private:
    Helper helper{*this};
    bool skillColliderStartsOn = false;
};
