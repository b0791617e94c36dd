/*
 * Turns the damage done to a world boss into the steps it reached, uploads an arena battle, and
 * exchanges an activity's score for rewards. A report is stored as a claim in ActivityData before
 * it is sent. The answer takes the claim out of that list by its key and only then pays, so the
 * key ties ConfirmActivity, AskReport and SettleReport together. Claims that no answer has settled
 * stay in the list, from which AskAgainForActivityReports sends them again.
 */
#include "engine/base/Log.h"
#include "game/battle/BattleManager.h"
#include "game/core/Counter.h"
#include "game/core/ServerClaim.h"
#include "game/data/ActivityData.h"
#include "game/data/ArenaData.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/online/WorldBossReward.h"
#include "game/units/BaseSoldier.h"
#include "game/units/IWorldBoss.h"

#include <algorithm>

// Adds up the levels across all properties, not afresh for each. With levels {100, 200} and {300}
// and a damage of 350, the sum passes 100 and 300, then stops at 600: mainStep was raised twice,
// subStep is 0 and totalSteps was raised twice.
BattleManager::WolrdBossResult BattleManager::ReckonBossResult(const WorldBossConfig& config, float totalDamage)
{
    WolrdBossResult result{.totalDamage = totalDamage};
    float sum = 0;
    for (const WorldBossConfig::WorldBossProperty& step : config.worldBossProperties) {
        ++result.mainStep;
        result.subStep = 0;
        for (const float level : step.hp_levels) {
            sum += level;
            // Damage equal to the sum still completes the level, as only a greater sum stops the
            // count.
            if (sum > totalDamage)
                return result;
            ++result.subStep;
            ++result.totalSteps;
        }
    }
    // Reached when the damage covers every level: subStep then holds the full count of the last
    // property.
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

namespace {

constexpr int secondsPerMinute = 60;

void PayReport(const BossClaim& claim)
{
    for (const ActivityReward& prize : claim.prizes) {
        // Rewards in coins are multiplied by 60, so 5 goes in as 300. A type with no branch of its
        // own is paid as card points.
        if (prize.Type == ActivityRewardType::coins)
            GameManager::Instance().AddSecondPower(prize.rewardNum * secondsPerMinute, "Normal");
        else if (prize.Type == ActivityRewardType::iron)
            PlayerData::Get().GainBudget(prize.rewardNum, "Boss活动奖励");
        else
            CardData::Get().GainPoint(prize.rewardNum, "Boss活动奖励");
    }
    ActivityData::Get().collectActivityRewardBox(claim.activityId, claim.totalSteps);
    Counter::onEventV3("brisko_game_activity", {{"activitytype", "Boss战"},
                                                {"actid", claim.userId},
                                                {"actname", "Boss战"},
                                                {"actresult", 1},
                                                {"actreward", fmt::format("{}", float(claim.score))},
                                                {"actStage", "进行中"}});
}

// The answer pays the claim of its key once: a second answer to the same key, as when a report not yet heard was sent
// again, finds it gone.
void SettleReport(const std::string& key, const ResponseBody<NoData>& answer, const std::function<void(bool)>& callback)
{
    const std::optional<BossClaim> claim = ServerClaim::Take(ActivityData::Get().bossClaims, key);
    if (!claim)
        return;
    // The server has taken the ticket and the score: a kill must not lose what they earned.
    if (answer.IsSuccess())
        PayReport(*claim);
    // An answer may settle the claim without success. Nothing is paid then, but the claim has left
    // the list, so this is saved too, before the callback runs.
    GameManager::SaveWithoutWaiting();
    if (callback)
        callback(answer.IsSuccess());
}

// The handler keeps a copy of the key, not of the reference, since the claim may have moved or
// gone by the time the answer comes.
void AskReport(const BossClaim& claim, std::function<void(bool)> callback, bool showLoading)
{
    const JsonMap body{
        {"activityId", claim.activityId}, {"score", claim.score}, {"userId", claim.userId}, {"key", claim.key}};
    ServerClaim::Send<NoData>(
        "activity/submitActivity", body,
        [key = claim.key, callback](const ResponseBody<NoData>& answer) {
            // An answer that does not settle leaves the claim in the list, though the callback
            // hears false.
            if (ServerClaim::Settles(answer))
                return SettleReport(key, answer, callback);
            if (callback)
                callback(false);
        },
        showLoading);
}

} // namespace

// `claimKey` goes in and out. While its claim is still listed, that stored claim is sent again and
// `result` and `prizes` are ignored; otherwise a new claim is made and its key written back for
// the next try.
void BattleManager::ConfirmActivity(const WolrdBossResult& result, const std::map<ActivityRewardType, int>& prizes,
                                    std::string& claimKey, std::function<void(bool)> callback)
{
    std::vector<BossClaim>& claims = ActivityData::Get().bossClaims;
    auto claim = std::ranges::find(claims, claimKey, &BossClaim::key);
    if (claimKey.empty() || claim == claims.end()) {
        BossClaim made{.key = ServerClaim::NewKey(),
                       .userId = PlayerData::Get().userId,
                       .activityId = ActivityId,
                       .score = double(result.totalDamage),
                       .totalSteps = result.totalSteps};
        for (const auto& [type, amount] : prizes)
            made.prizes.push_back({.Type = type, .rewardNum = amount});
        claim = claims.insert(claims.end(), std::move(made));
        claimKey = claim->key;
    }
    AskReport(*claim, std::move(callback), true);
}

void BattleManager::AskAgainForActivityReports()
{
    // Walks a copy, so a claim that leaves the list meanwhile cannot upset the loop.
    for (const BossClaim& claim : std::vector(ActivityData::Get().bossClaims))
        AskReport(claim, nullptr, false);
}
