#pragma once

#include "engine/scene/Templates.h"
#include "game/units/BaseSoldier.h"

class UI_BombHint;

// The world boss's bomb: a unit of the boss's camp that flies, lands and counts down. Destroyed first, it only breaks;
// otherwise it throws down every soldier of the player's and hurts them with its attack.
class BombWeapon : public BaseSoldier {
public:
    void Fields(FieldList& fields) override;

    // A ballistic flight that reaches `target` after `flyTime`.
    void Fire(Vec3 startPosition, Vec3 targetPostion, float flyTime);
    // Makes its countdown hint on the battle screen, or reuses the one that it has.
    void ShowHint();
    // The landing.
    virtual void OnFlyEnd();
    // The blast reaches the player's soldiers.
    void Damage();
    void onDead(bool switchDead) override;
    void Reset() override;

    bool isFlying() const { return isFly; }
    bool isCounting() const { return isBeginTiming; }
    Vec3 LaunchVelocity() const { return speed; }
    Ref<UI_BombHint> Hint() const { return hint; }

    // Seconds from the landing to the blast.
    float BombTime = 10;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    TemplatePath UI_BombTemp;
    // Shown where it breaks, and where it blows up.
    TemplatePath Dead, Explosion;
    std::string blastSound;
    float timer = 0;
    bool isBeginTiming = false;
    Ref<UI_BombHint> hint;
    float flyTime = 0, flyTimer = 0;
    bool isFly = false;
    float g = -10;
    Vec3 speed{0}, Gravity{0};
};
