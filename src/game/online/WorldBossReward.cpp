/*
 * Draws the prizes of a boss battle from weighted tables and checks those tables. A prize is kept
 * as text and parsed when it is drawn: getActivityReward decides how many draws the progress is
 * worth, getRandomReward picks a column for each, and Parse turns that column's text into a type
 * and an amount. The draws go by position in the lists, which is why CheckBossTables insists that
 * the written numbers match the positions.
 */
#include "game/online/WorldBossReward.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Value.h"
#include "engine/platform/Random.h"

#include <fmt/core.h>

std::optional<ActivityReward> ActivityReward::Parse(std::string_view stage)
{
    // The split is at the last underscore, so a type's name may hold one itself. "iron_20" becomes
    // iron and 20, while "gold_5" gives nothing, as gold is no type.
    const size_t underscore = stage.rfind('_');
    if (underscore == stage.npos)
        return std::nullopt;
    const auto type = ParseEnum<ActivityRewardType>(stage.substr(0, underscore));
    const auto count = ParseNumber<int>(stage.substr(underscore + 1));
    if (!type || !count)
        return std::nullopt;
    return ActivityReward{*type, *count};
}

std::optional<ActivityReward> WorldBossReward::getRandomReward(const HpStage& stage) const
{
    // The shorter of the two lists sets the limit, so a column in play has both a weight and a
    // reward.
    const size_t columns = std::min(stage.stage.size(), stageReward.size());
    int total = 0;
    // A negative weight counts as 0 here and in the running sum below; the two must agree, or the
    // rolls would no longer match the columns.
    for (size_t i = 0; i < columns; ++i)
        total += std::max(0, stage.stage[i]);
    size_t winner = 0;
    if (total > 0) {
        // The first column whose running sum passes the roll: a column of weight w covers w of the rolls, so each wins
        // in proportion to its weight. Stopping at the first sum that merely reaches the roll would give the first
        // column one roll more than its weight, and take one from the column that closes the table: with weights 1
        // and 1 at either end, the last would never win.
        int roll = Random::Range(0, total), running = 0;
        // Weights 2, 0 and 3 give the rolls 0 to 4: 0 and 1 stop at the first column, and the rest
        // run on to the third. The last column needs no test, as it takes whatever is left.
        for (winner = 0; winner + 1 < columns; ++winner) {
            running += std::max(0, stage.stage[winner]);
            if (running > roll)
                break;
        }
    }
    // This happens when there are no rewards at all, since winner then stays 0 with nothing to
    // index.
    if (winner >= stageReward.size())
        return std::nullopt;
    const auto reward = ActivityReward::Parse(stageReward[winner]);
    if (!reward)
        Log::Warning("A boss reward reads \"{}\", which names no reward", stageReward[winner]);
    return reward;
}

std::map<ActivityRewardType, int> WorldBossReward::getActivityReward(int mainStep, int subStep) const
{
    std::map<ActivityRewardType, int> rewards;
    for (int i = 0; i < mainStep && i < std::ssize(BossStages); ++i) {
        const std::vector<HpStage>& steps = BossStages[i].HpStages;
        // With mainStep 3 and subStep 2, the first two boss stages give all their draws and the
        // third gives two. The clamp keeps a subStep that is negative or too large within the
        // steps that exist.
        const int draws = i < mainStep - 1 ? int(steps.size()) : std::clamp(subStep, 0, int(steps.size()));
        // A draw without a result adds nothing and the others go on. Prizes of one type are
        // summed, so iron_20 twice is 40 iron.
        for (int step = 0; step < draws; ++step)
            if (const auto reward = getRandomReward(steps[step]))
                rewards[reward->Type] += reward->rewardNum;
    }
    return rewards;
}

void CheckBossTables(const WorldBossReward& stages, const std::vector<WorldBossRankReward>& steps)
{
    constexpr size_t rewardColumns = 15;
    const auto fail = [](std::string_view what) { throw DataError(fmt::format("Config.{}", what)); };
    // An empty reward list passes, but the test further down then demands health stages without
    // weights.
    if (!stages.stageReward.empty() && stages.stageReward.size() != rewardColumns)
        fail(fmt::format("BossReward: stageReward must list {} rewards", rewardColumns));
    for (const std::string& reward : stages.stageReward)
        if (!ActivityReward::Parse(reward))
            fail(fmt::format("BossReward: \"{}\" is not a reward type, an underscore and a number", reward));
    for (size_t i = 0; i < stages.BossStages.size(); ++i) {
        const BossStage& stage = stages.BossStages[i];
        // getActivityReward finds a boss stage by its position and does not read index, so a gap
        // or a swap would pay out the wrong stage's prizes.
        if (stage.index != int(i) + 1)
            fail(fmt::format("BossReward: boss stage {} comes where {} belongs", stage.index, i + 1));
        for (const HpStage& hpStage : stage.HpStages)
            if (hpStage.stage.size() != stages.stageReward.size())
                fail(fmt::format("BossReward: a health stage of boss stage {} weighs {} rewards, not {}", stage.index,
                                 hpStage.stage.size(), stages.stageReward.size()));
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].id != int(i) + 1)
            fail(fmt::format("BossRankRewards: step {} comes where {} belongs", steps[i].id, i + 1));
        // Equal thresholds pass: 10, 10, 20 is accepted and 10, 5 is not. The first step has none
        // before it to compare with.
        if (i > 0 && steps[i].score < steps[i - 1].score)
            fail(fmt::format("BossRankRewards: the threshold of step {} is below the one before", steps[i].id));
    }
}
