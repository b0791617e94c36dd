#include "engine/base/Log.h"
#include "game/battle/BattleManager.h"
#include "game/core/MonoExtension.h"
#include "game/data/ArenaData.h"
#include "game/data/PlayerData.h"
#include "game/units/BaseSoldier.h"
#include "game/units/IWorldBoss.h"

BattleManager::WolrdBossResult BattleManager::ReckonBossResult(const WorldBossConfig& config, float totalDamage)
{
    WolrdBossResult result{.totalDamage = totalDamage};
    float sum = 0;
    for (const WorldBossConfig::WorldBossProperty& step : config.worldBossProperties) {
        ++result.mainStep;
        result.subStep = 0;
        for (const float level : step.hp_levels) {
            sum += level;
            if (sum > totalDamage)
                return result;
            ++result.subStep;
            ++result.totalSteps;
        }
    }
    return result;
}

BattleManager::WolrdBossResult BattleManager::GetWolrdBossResult() const
{
    const IWorldBoss* boss = curWorldBoss ? curWorldBoss->GetNode().Peek<IWorldBoss>() : nullptr;
    if (!boss || !boss->bossConfig())
        return {};
    const WolrdBossResult result = ReckonBossResult(*boss->bossConfig(), boss->DamageSumUp());
    Log::Info("World Boss Result total = {},main = {},sub = {},total steps = {}", result.totalDamage, result.mainStep,
              result.subStep, result.totalSteps);
    return result;
}

void BattleManager::UploadBattle(const GroupSerializeData& snapshot)
{
    const JsonMap body{{"arenaPower", 0},
                       {"name", GetNode().name},
                       {"detail", snapshot.ToJson()},
                       {"id", ArenaData::Get().arenaUserId}};
    MonoExtension::Post<std::string>(*this, "arena/user/battleUpload", body, nullptr, true, false);
}

void BattleManager::ConfirmActivity(float score, std::function<void(bool)> callback)
{
    const JsonMap body{{"activityId", ActivityId}, {"score", double(score)}, {"userId", PlayerData::Get().userId}};
    MonoExtension::Post<NoData>(*this, "activity/submitActivity", body, [callback](const ResponseBody<NoData>& answer) {
        if (callback)
            callback(answer.IsSuccess());
    });
}
