#pragma once

#include "game/units/BaseWeapon.h"

// Whoever holds a HostWeapon and decides what its contacts do.
class IHostWeaponSoldier {
public:
    virtual BattleCamp GetSoldierCamp() const = 0;
    virtual void OnWeaponEnter(Collider& other) = 0;
    virtual void OnWeaponStay(Collider& /*other*/) {}
    virtual void OnWeaponExit(Collider& /*other*/) {}

protected:
    ~IHostWeaponSoldier() = default;
};

// A volume on a unit that reports what it touches to its host.
class HostWeapon final : public BaseWeapon {
public:
    // The host is the unit above it, or a member of that unit.
    void SetHost(IHostWeaponSoldier& host);
    void ActiveWeapon() { SetLive(true); }
    void InactiveWeapon() { SetLive(false); }

    void OnTriggerBegan(Collider& other) override;
    void OnTriggerContinues(Collider& other) override;
    void OnTriggerEnded(Collider& other) override;

private:
    void SetLive(bool live);

    IHostWeaponSoldier* hostSoldier = nullptr;
};

// A unit that swings a HostWeapon.
class IMeleeSoldier : public IHostWeaponSoldier {
public:
    // Null for a unit whose template gives it none.
    virtual HostWeapon* MeleeWeapon() const = 0;
    virtual void ActiveWeapon();
    virtual void InactiveWeapon();
    // Switches the weapon off and gives it back its hits.
    void EndSwing();

protected:
    ~IMeleeSoldier() = default;
};
