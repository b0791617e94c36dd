/*
 * Runs the opponent's casting as routines that wait, choose a kind of soldier and hand it to the
 * shared Cast. Cast picks a point near the player's soldiers and has BattleManager use the skill
 * there. Both routines look at InBattle between a wait and the cast, so a fight that ended
 * meanwhile gets no more skills.
 */
#include "game/battle/Opponents.h"

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "game/battle/BattleHelper.h"
#include "game/battle/BattleManager.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"

REGISTER_COMPONENT(NormalLevelAI);
REGISTER_COMPONENT(NormalPVPAI);

void BasePVPAI::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(DecideLevel, minDecideTime, maxDecideTime);
}

float BasePVPAI::RandomWait() const
{
    return Random::Range(minDecideTime, maxDecideTime);
}

void BasePVPAI::Cast(SoldierType kind, bool fromFront) const
{
    const BattleManager& battle = BattleManager::Instance();
    // A copy, so that reversing it leaves DecideLevel as set.
    std::vector<SoldierGroupType> order = DecideLevel;
    if (!fromFront)
        std::ranges::reverse(order);
    const auto found = std::ranges::find_if(order, [&](SoldierGroupType group) {
        return battle.ContainHostilitySoldierGroup(BattleCamp::AI, group, false);
    });
    // Near stands in when no listed class has anyone left.
    const SoldierGroupType target = found == order.end() ? SoldierGroupType::Near : *found;
    const Vec3 point = BattleHelper::NearPCAveragePnint(BattleCamp::AI, target, false);
    battle.AIUseSkill(kind, point);
    Log::Info("Do Decision type = {}, target pos = {}", NameOf(kind), Utils::Vector3ToString(point));
}

Routine NormalLevelAI::Decide()
{
    const BattleManager& battle = BattleManager::Instance();
    const SoldierType kind = battle.aiBattleSoldierTypes.ValueOr(SoldierGroupType::Mount, SoldierType::Invalid);
    const SoldierSkillConfig* skill = ConfigManager::Instance().skillConfig.GetSkillConfig(kind);
    // Without riders, or without a skill for them, there are no cooldowns to wait for and the
    // routine ends.
    if (!skill)
        co_return;
    // An initCD of 10 with the default waits gives a first cast after 13 to 15 seconds.
    co_await Seconds(skill->initCD + RandomWait());
    while (battle.InBattle) {
        Cast(kind, true);
        co_await Seconds(skill->skillCD + RandomWait());
    }
}

void NormalPVPAI::Fields(FieldList& fields)
{
    BasePVPAI::Fields(fields);
    FIELDS(startDecideDelay);
}

Routine NormalPVPAI::Decide()
{
    const BattleManager& battle = BattleManager::Instance();
    co_await Seconds(startDecideDelay);
    // Kinds are struck off this copy, so the battle's own map stays whole.
    OrderedMap<SoldierGroupType, SoldierType> left = battle.aiBattleSoldierTypes;
    if (battle.InBattle)
        Log::Info("InitAI  {}", left.size());
    // Drawn once, so all casts are equally far apart.
    const float interval = RandomWait();
    while (!left.empty()) {
        co_await Seconds(interval);
        if (!battle.InBattle)
            co_return;
        const auto [group, kind] = left.EntryAt(Random::Range(0, int(left.size())));
        left.erase(group);
        Cast(kind, group == SoldierGroupType::Remote || group == SoldierGroupType::Mount);
    }
}
