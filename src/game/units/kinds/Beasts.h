#pragma once

#include "game/units/NearSoldier.h"

// A great beast: its blows alternate between two clips, restart an effect and shake the camera. It has no skill, is
// never thrown and stands idle when the battle is won.
class BeastSoldier : public NearSoldier {
public:
    void Fields(FieldList& fields) override;
    void Reset() override;
    void ResetAnimaTrigger() override;
    // Draws its sound from the first two of HitSounds, and leaves the effect turned its own way.
    void ShowHit(const Collider& victim) override;

    // What a blow that begins now plays; and what it does once it has begun.
    virtual std::string_view BlowTrigger() const = 0;
    virtual void OnBlowBegun() { ++atkAnima; }
    void RestartAttackEffect() const;

    // The attacks begun: its parity chooses the next.
    int atkAnima = 0;

protected:
    void CustomAwake() override;
    // Whether a blow that lands now makes a sound.
    virtual bool SoundsOnHit() const { return true; }

private:
    void ShowAttackEffect(bool shown) const;

    Ref<Node> attackEffect;
};

// Smashes the ground, and sweeps a beam from its eyes across the enemies before it, by turns.
class Gorilla : public BeastSoldier {
public:
    Gorilla();
    void Fields(FieldList& fields) override;
    void Reset() override;
    void BeginAttack() override;

    std::string_view BlowTrigger() const override { return "any2attack1"; }
    // In degrees from where it faces, and seconds of game time.
    void ShootLaser(float s_angle, float e_angle, float time);
    bool IsShooting() const { return laserAttack.playing; }

protected:
    BaseAI GetAI() override;
    void CustomAwake() override;
    void Update() override;

private:
    // The beam's host: it steers the beam and hurts whom it touches.
    class LaserAttack final : public IHostWeaponSoldier {
    public:
        explicit LaserAttack(Gorilla& gorilla) : gorilla(gorilla) {}

        BattleCamp GetSoldierCamp() const override { return camp; }
        void OnWeaponEnter(Collider& other) override;
        void StartLaser(float start, float end, float seconds);
        void Tick(float heap);
        void EndLayser();

        Ref<HostWeapon> weapon;
        BattleCamp camp = BattleCamp::PC;
        bool playing = false;

    private:
        void Aim(float angle) const;

        Gorilla& gorilla;
        float s_angle = 0, e_angle = 0, time = 1, timer = 0;
    };

    Ref<HostWeapon> laserWeapon;
    HitFeedback laserHit;
    LaserAttack laserAttack;
};

class GorillaProperty : public SoldierProperty {};

// Stamps with one clip and then the other; every second blow it trumpets, and the others sound as they land.
class Mammoth : public BeastSoldier {
public:
    std::string_view BlowTrigger() const override { return atkAnima % 2 == 0 ? "any2attack0" : "any2attack1"; }
    void OnBlowBegun() override;

protected:
    BaseAI GetAI() override;
    bool SoundsOnHit() const override { return atkAnima % 2 == 1; }
};

class MammothProperty : public SoldierProperty {};
