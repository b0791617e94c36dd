/*
 * Flies a bomb along an arc, counts down once it has landed, then blasts the player's soldiers.
 * Fire starts the flight, FixedUpdate carries it to OnFlyEnd, and Update runs the countdown and
 * leaves the harm to Damage through a timer. The flags isFly and isBeginTiming gate the two
 * phases, and Reset clears them together with their timers.
 */
#include "game/units/kinds/BombWeapon.h"

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/battle/panels/UI_BeginWhite.h"
#include "game/battle/panels/UI_BombHint.h"
#include "game/core/SoundMgr.h"
#include "game/core/TimerManager.h"
#include "game/units/BattleEffects.h"
#include "game/units/Heading.h"

REGISTER_COMPONENT(BombWeapon);

namespace {

constexpr std::string_view fuse = "FGTE";
constexpr float breakSeconds = 1, blastSeconds = 1.5f, flashSeconds = 0.5f, blastDelay = 0.5f;

} // namespace

void BombWeapon::Fields(FieldList& fields)
{
    BaseSoldier::Fields(fields);
    FIELDS(UI_BombTemp, Dead, Explosion, blastSound, BombTime);
}

// The flight time must be above zero, since the distance is divided by it.
void BombWeapon::Fire(Vec3 startPosition, Vec3 targetPostion, float seconds)
{
    GetNode().SetPosition(startPosition);
    flyTime = seconds;
    const Vec3 rise = (targetPostion - startPosition) / seconds;
    // The upward part makes up for the fall over the whole flight. With g = -10, one second and a
    // level target 8 away, it leaves at 8 along and 5 up, and is back at its first height when the
    // second ends.
    speed = {rise.x, rise.y - 0.5f * g * seconds, rise.z};
    Gravity = Vec3(0);
    flyTimer = 0;
    isFly = true;
}

void BombWeapon::FixedUpdate()
{
    if (!isFly)
        return;
    flyTimer += Time::fixedStep;
    if (flyTimer >= flyTime) {
        isFly = false;
        OnFlyEnd();
        return;
    }
    Gravity.y = flyTimer * g;
    const Vec3 step = (speed + Gravity) * Time::fixedStep;
    FaceAlong(GetNode(), step);
    GetNode().SetPosition(Position() + step);
}

void BombWeapon::OnFlyEnd()
{
    isBeginTiming = true;
    // Reset switched this collider off, so the bomb cannot be touched through it while it flies.
    modelCollider->SetEnabled(true);
    if (hint)
        hint->Begin();
}

void BombWeapon::ShowHint()
{
    const Ref<UI_Battle> screen = BattleManager::Instance().battleUI;
    if (!hint && screen)
        hint = UI_BombTemp.Instantiate<UI_BombHint>(screen->moveItemPanel.Get());
    if (hint)
        hint->SetInfo(*this, BombTime);
}

void BombWeapon::Update()
{
    if (!isBeginTiming)
        return;
    timer += Time::Delta();
    // Reset sets the animator's speed to 0, so the clip is placed by hand: 2.5 of 10 seconds shows
    // it a quarter through.
    if (modelAnimator)
        modelAnimator->CrossFade(fuse, 0, std::min(1.0f, timer / BombTime));
    if (timer < BombTime)
        return;
    isBeginTiming = false;
    onGetDamage(soldierProperty->CurHealth, DamageType::Explosion);
    GetNode().SetActive(false);
    BattleEffects::Show(Explosion, blastSeconds, Position());
    if (!blastSound.empty())
        SoundMgr::Instance().PlaySoundSingleTrack(blastSound);
    if (const Ref<UI_Battle> screen = BattleManager::Instance().battleUI)
        screen->WhiteEffect->Begin(flashSeconds);
    TimerManager::Instance().ApplyTimer(
        this, blastDelay, [this] { Damage(); }, true);
}

void BombWeapon::Damage()
{
    const BattleManager& battle = BattleManager::Instance();
    if (!battle.InBattle)
        return;
    // A copy, so that deaths which change the battle's own list cannot upset the loop.
    const BattleManager::SoldierList victims = battle.pcTotalSoldiers;
    for (const Ref<BaseSoldier>& victim : victims) {
        if (!victim || victim->isDead())
            continue;
        victim->SwitchState(victim->HasState(StateName::FloatDead) ? StateName::FloatDead : StateName::Dead);
        victim->onGetDamage(soldierProperty->Attack, DamageType::Explosion);
    }
}

void BombWeapon::onDead(bool switchDead)
{
    BaseSoldier::onDead(switchDead);
    GetNode().SetActive(false);
    // After a full countdown the timer has reached BombTime, so this effect is kept for a bomb
    // destroyed earlier.
    if (timer < BombTime)
        BattleEffects::Show(Dead, breakSeconds, Position());
}

void BombWeapon::Reset()
{
    BaseSoldier::Reset();
    timer = flyTimer = 0;
    isFly = isBeginTiming = false;
    if (modelAnimator) {
        modelAnimator->speed = 0;
        modelAnimator->CrossFade(fuse);
    }
    modelCollider->SetEnabled(false);
}
