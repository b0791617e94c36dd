/*
 * Passes trigger contacts on to the host given by SetHost, and switches the weapon's volume on and
 * off for a swing. Without a host, contacts are ignored; with one, the host decides what they do.
 */
#include "game/units/weapons/HostWeapon.h"

#include "engine/physics/Collider.h"

REGISTER_COMPONENT(HostWeapon);

void HostWeapon::SetHost(IHostWeaponSoldier& host)
{
    hostSoldier = &host;
    // The camp is copied, so a host that changes camp has to be set again.
    weaponCamp = host.GetSoldierCamp();
}

void HostWeapon::SetLive(bool live)
{
    // One that starts hidden has not been created, and so has not looked for its collider.
    if (const Ref<Collider> volume = weaponCollider ? weaponCollider : GetNode().Get<Collider>())
        volume->SetEnabled(live);
}

void HostWeapon::OnTriggerBegan(Collider& other)
{
    if (hostSoldier)
        hostSoldier->OnWeaponEnter(other);
}

void HostWeapon::OnTriggerContinues(Collider& other)
{
    if (hostSoldier)
        hostSoldier->OnWeaponStay(other);
}

void HostWeapon::OnTriggerEnded(Collider& other)
{
    if (hostSoldier)
        hostSoldier->OnWeaponExit(other);
}

void IMeleeSoldier::ActiveWeapon()
{
    if (HostWeapon* weapon = MeleeWeapon())
        weapon->ActiveWeapon();
}

void IMeleeSoldier::InactiveWeapon()
{
    if (HostWeapon* weapon = MeleeWeapon())
        weapon->InactiveWeapon();
}

void IMeleeSoldier::EndSwing()
{
    // This call is virtual, so a unit's own override runs at the end of a swing too.
    InactiveWeapon();
    if (HostWeapon* weapon = MeleeWeapon())
        weapon->ResetDamageCount();
}
