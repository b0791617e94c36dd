/*
 * Carries out the skills of units with numbers read from the configuration. A timed skill stores
 * its host, reads its duration and runs OnBegin, then Tick counts up until onSkillEnd runs OnEnd.
 * Dash and Volley work out where to go or shoot and then switch the unit's state, while Powerful
 * and Still work by changing its stats.
 */
#include "game/units/SoldierSkill.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "game/core/SoundMgr.h"
#include "game/data/ConfigManager.h"
#include "game/units/BaseSoldier.h"
#include "game/units/Heading.h"

namespace {

const SoldierSkillConfig& SkillRowOf(const BaseSoldier& soldier)
{
    const SoldierSkillConfig* row = ConfigManager::Instance().skillConfig.GetSkillConfig(soldier.soldierType);
    if (!row)
        throw DataError(fmt::format("SkillConfig has no row for {}", NameOf(soldier.soldierType)));
    return *row;
}

} // namespace

void BaseSkill::onUseSkill(BaseSoldier& soldier, Vec3)
{
    hostSoldier = &soldier;
}

float BaseSkill::ConfiguredDuration() const
{
    return SkillRowOf(*hostSoldier).skillDuration;
}

float BaseSkill::CustomParam(size_t index) const
{
    const auto& params = SkillRowOf(*hostSoldier).skillCustomParams;
    // A missing parameter and one that is not a number end alike, as no value. The message counts
    // from one, so a failed CustomParam(1) is reported as parameter 2.
    const auto number = index < params.size() ? ParseNumber<float>(params[index].param) : std::nullopt;
    if (!number)
        throw DataError(
            fmt::format("the skill of {} needs a number as parameter {}", NameOf(hostSoldier->soldierType), index + 1));
    return *number;
}

void ContinousSkill::onUseSkill(BaseSoldier& soldier, Vec3 targetPos)
{
    // This comes first because the configuration is looked up by the host's kind.
    BaseSkill::onUseSkill(soldier, targetPos);
    skillDuration = ConfiguredDuration();
    skillTimer = 0;
    ShowEffect(true);
    // Only a skill that was not running begins. Used again at second 3 of 5, it lasts until second
    // 8, and a rage does not multiply its factor twice.
    if (!std::exchange(inSkill, true))
        OnBegin();
}

void ContinousSkill::Tick()
{
    if (!inSkill)
        return;
    if (hostSoldier->isDead())
        ShowEffect(false);
    skillTimer += Time::Delta();
    if (skillDuration <= skillTimer)
        onSkillEnd();
}

void ContinousSkill::onSkillEnd()
{
    // The flag is cleared before OnEnd, so a call made from within OnEnd returns here.
    if (!std::exchange(inSkill, false))
        return;
    ShowEffect(false);
    OnEnd();
}

void ContinousSkill::ShowEffect(bool shown)
{
    if (skillEffect)
        skillEffect->SetActive(shown);
}

void SoldierSkill::Dash::onUseSkill(BaseSoldier& soldier, Vec3 targetPos)
{
    ContinousSkill::onUseSkill(soldier, targetPos);
    dashTargtePos = targetPos;
    dashDir = Flat(DirectionOf(targetPos - soldier.Position()));
    dashStopRange = CustomParam(0);
    soldier.modelCollider->SetTrigger(true);
    // The switch comes after the direction and the stop range are set, so the new state finds them
    // ready.
    soldier.SwitchState(StateName::Dash);
}

void SoldierSkill::Dash::Tick()
{
    ContinousSkill::Tick();
    // The tick above may just have ended the charge, hence the test. Height is left out of the
    // distance, so a point on a slope can still be reached.
    if (GetInSkill() && glm::length(Flat(dashTargtePos - hostSoldier->Position())) <= dashStopRange)
        StopAhead();
}

void SoldierSkill::Dash::OnEnd()
{
    hostSoldier->SwitchState(StateName::Target);
}

void SoldierSkill::Powerful::OnBegin()
{
    atkspd = CustomParam(0);
    hostSoldier->soldierProperty->BaseAttackSpeedRate *= atkspd;
    hostSoldier->soldierProperty->MoveSpeedRate = CustomParam(1);
    SoundMgr& sound = SoundMgr::Instance();
    sound.PlaySound("Skill_Rage", sound.GlobalSoundVolume);
}

void SoldierSkill::Powerful::OnEnd()
{
    // Divides by the factor kept from OnBegin, so other changes to the rate survive: 1.2 raised by
    // 1.5 to 1.8 comes back to 1.2.
    hostSoldier->soldierProperty->BaseAttackSpeedRate /= atkspd;
    hostSoldier->soldierProperty->MoveSpeedRate = 1;
}

void SoldierSkill::Still::OnBegin()
{
    constexpr float speedRate = 0.5f;
    atkDisRate = CustomParam(0);
    dmgRate = CustomParam(1);
    hostSoldier->soldierProperty->MoveSpeedRate *= speedRate;
}

void SoldierSkill::Still::OnEnd()
{
    hostSoldier->soldierProperty->MoveSpeedRate = 1;
}

void SoldierSkill::Volley::onUseSkill(BaseSoldier& soldier, Vec3 targetPos)
{
    BaseSkill::onUseSkill(soldier, targetPos);
    const Vec3 direction = DirectionOf(Vec3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)});
    // The roll shortens the offset: with a radius of 4 and a roll of 0.5, the aim lies 2 units
    // from the point.
    shootPos = targetPos + direction * CustomParam(0) * Random::Value();
    soldier.SwitchState(StateName::Volley);
}
