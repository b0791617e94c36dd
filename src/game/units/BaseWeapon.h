#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"
#include "game/units/SoldierType.h"

class BaseSoldier;

// What deals damage by touching: a unit's blade, or what it shoots or throws.
class BaseWeapon : public Component, public ContactListener {
public:
    void Fields(FieldList& fields) override;
    // On leaving its pool.
    virtual void Reset() { ResetDamageCount(); }

    bool canDamage() const { return damageCounter < damageCount; }
    void UpdateDamageCount() { ++damageCounter; }
    void ResetDamageCount() { damageCounter = 0; }
    // Lets it hit everyone that it touches.
    void LiftDamageLimit();
    // Hurts the enemy of `camp` whose body this is, and answers it. Null for any other body, or when the hits are
    // spent.
    BaseSoldier* Hit(const Collider& other, BattleCamp camp, float damage, DamageType type);

    Ref<Node> weaponModel;
    // That of its own node, unless the template names another.
    Ref<Collider> weaponCollider;
    BattleCamp weaponCamp = BattleCamp::PC;
    // How many it may hit in one swing or flight.
    int damageCount = 1;

protected:
    void OnCreate() override;

private:
    int damageCounter = 0;
};
