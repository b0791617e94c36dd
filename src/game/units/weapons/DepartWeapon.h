#pragma once

#include "game/units/BaseWeapon.h"
#include "game/units/BattleEffects.h"

// A weapon that has left its unit, and carries that unit's camp and attack.
class DepartWeapon : public BaseWeapon {
public:
    void Fields(FieldList& fields) override;

    // From the pool of a template below "Prefabs/Weapons/". Empty, and logged, when there is no such weapon.
    template <class T>
    static Ref<T> Take(const TemplatePath& weapon)
    {
        return dynamic_cast<T*>(TakeAny(weapon));
    }

    void Reset() override;
    void Arm(BattleCamp camp, float attack);
    // Goes back to its pool, or is destroyed if it is a plain copy. A second call does nothing.
    void Retire();
    void OnTriggerBegan(Collider& other) override;

    DamageType weaponDamageType = DamageType::Remote;
    float weaponAttack = 0;
    // Whether an Obs_AntiWeapon can stop it.
    bool canBeObs = true;

protected:
    // Hit, but never twice the same unit in one flight or blast: a unit that it shoves along, or that walks out and
    // back in, begins to touch it again. Its hits count the different units that it hurt.
    BaseSoldier* HitOnce(const Collider& other);

    HitFeedback hit;

private:
    static BaseWeapon* TakeAny(const TemplatePath& weapon);

    std::vector<Ref<BaseSoldier>> hurt;
    SoldierGroupType soundPlayTrack = SoldierGroupType::Remote;
    // The hit effect is turned along its flight.
    bool syncEffectToward = false;
};
