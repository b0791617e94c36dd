/*
 * Casts the skill of one kind of soldier for either camp. For the player, ShowSkillHint remembers
 * the kind and either opens the mask for aiming or casts at once; RealUseSkill then reads that
 * kind and the marker's position. AIUseSkill is given its kind and point and touches none of that
 * state.
 */
#include "engine/scene/Time.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/UI_Battle.h"
#include "game/data/ConfigManager.h"
#include "game/guide/UI_Guide3.h"
#include "game/units/BaseSoldier.h"

namespace {

constexpr Vec3 aboveMarker{0, 0.1f, 0};

// Takes the list by value, so erasing from it leaves the manager's own list whole.
BattleManager::SoldierList LivingOfKind(BattleManager::SoldierList soldiers, SoldierType kind)
{
    std::erase_if(soldiers, [kind](const Ref<BaseSoldier>& soldier) {
        return soldier->soldierType != kind || soldier->isDead();
    });
    return soldiers;
}

} // namespace

BattleManager::UseSkillResult BattleManager::ShowSkillHint(SoldierType kind)
{
    if (LivingOfKind(pcTotalSoldiers, kind).empty())
        return UseSkillResult::NoSoldier;
    // Must be set before RealUseSkill, which takes no kind. When nobody of the kind lives, the
    // earlier choice stays.
    curSkillSoldierType = kind;
    const SoldierSkillConfig* skill = ConfigManager::Instance().skillConfig.GetSkillConfig(kind);
    if (skill && skill->showSkillHint) {
        battleUI->ShowSkillMask();
        GameSceneRoot()->skillUsed->SetActive(true);
        return UseSkillResult::Succeed;
    }
    RealUseSkill();
    battleUI->ReccoverSkillScale(true);
    return UseSkillResult::DriectUse;
}

void BattleManager::RealUseSkill()
{
    if (const Ref<Node> hole = battleUI->hollowOutMask; hole && hole->IsActive()) {
        if (const Ref<UI_Guide3> guide = UI_Guide3::Running())
            guide->CompleteGuide();
        hole->SetActive(false);
    }
    Node& marker = *GameSceneRoot()->skillUsed;
    battleUI->HideSkillMask();
    marker.SetActive(false);

    // The tutorial may have stopped time while the player aimed, whether or not anybody is left to cast.
    Time::SetScale(battleTimeScale);
    // Looked up again, since casters may have died while the player aimed. With none left, no
    // cooldown starts.
    const SoldierList casters = LivingOfKind(pcTotalSoldiers, curSkillSoldierType);
    if (casters.empty())
        return;
    for (const Ref<BaseSoldier>& soldier : casters)
        soldier->onUseSkill(marker.Position() + aboveMarker);
    battleUI->SetSkillUnderCD(curSkillSoldierType);
}

void BattleManager::AIUseSkill(SoldierType kind, Vec3 point) const
{
    for (const Ref<BaseSoldier>& soldier : LivingOfKind(aiTotalSoldiers, kind))
        soldier->onUseSkill(point);
}
