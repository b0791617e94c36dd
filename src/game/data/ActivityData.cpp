/*
 * Keeps, for each activity, the last score, the time of the last collection and the highest reward
 * box. The collecting methods create an entry when there is none, while the two queries only look
 * and answer false or 0 for an unknown activity.
 */
#include "game/data/ActivityData.h"

#include "engine/platform/Clock.h"

bool ActivityData::hasCollectReward(const std::string& activityId) const
{
    constexpr int secondsPerDay = 24 * 60 * 60;
    const ActivityInfo* info = ActivityInfos.Find(activityId);
    // A rolling day rather than a calendar day: collected at second 1,000,000, it holds up to
    // 1,086,399 and ends at 1,086,400.
    return info && info->lastCollectTimeStamp > Clock::DeviceNow().ToUnixSeconds() - secondsPerDay;
}

void ActivityData::collectActivityData(const std::string& activityId, int rewardNum)
{
    ActivityInfo& info = ActivityInfos[activityId];
    info.score = rewardNum;
    info.lastCollectTimeStamp = Clock::DeviceNow().ToUnixSeconds();
}

void ActivityData::collectActivityRewardBox(const std::string& activityId, int num)
{
    std::vector<int>& received = ActivityInfos[activityId].rewardReceived;
    if (received.empty())
        received.push_back(0);
    // A lower box never replaces a higher one: after box 3, a call with 2 leaves 3.
    received.front() = std::max(received.front(), num);
}

int ActivityData::getActivityRewardBox(const std::string& activityId) const
{
    const ActivityInfo* info = ActivityInfos.Find(activityId);
    return info && !info->rewardReceived.empty() ? info->rewardReceived.front() : 0;
}
