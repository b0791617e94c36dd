#pragma once

#include "engine/scene/Node.h"
#include "game/units/SoldierSkill.h"

class Collider;

// A rider, as its charge helper, its states, spearmen and obstacles see it. ChargingSoldier makes one of any class.
class IDashHelper {
public:
    virtual BaseSoldier& Rider() = 0;
    virtual SoldierSkill::Dash& GetDash() = 0;
    virtual float DashSpeed() const = 0;
    virtual void ShowChargeHit(const Collider& victim) = 0;
    virtual void SetCanDamage(bool canDamage) = 0;

    void ShowSkillEffect(bool shown) const;
    void EnableSkillCollider(bool enabled) const;

    std::string skillSound;
    Ref<Node> skillEffect;
    Ref<Collider> skillCollider;
    // The pause between two charges that are no part of a dash.
    float hurtCD = 5;
    bool isBeginBattle = false;

protected:
    ~IDashHelper() = default;
};

// Deals the damage of what a rider runs into: to everyone during a dash, and otherwise to one after each pause.
class DashHelper {
public:
    explicit DashHelper(IDashHelper& host) : hostDash(host) {}

    void Tick(float heap);
    void OnContact(const Collider& other);
    void SetCanDamage(bool canDamage);
    void Reset();

protected:
    IDashHelper& hostDash;
    float hurtTimer = 0;
    bool inHurtCD = false, canDashDamage = true;
};

using RemoteDashHelper = DashHelper;

// Also shows the charge effect while its rider chases with a charge ready.
class NearDashHelper : public DashHelper {
public:
    using DashHelper::DashHelper;
    void Tick(float heap);
};
