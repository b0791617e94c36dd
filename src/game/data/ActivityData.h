#pragma once

#include "game/data/ArenaData.h"
#include "game/data/SaveJsonData.h"
#include "game/online/WorldBossReward.h"

struct ActivityInfo {
    void Fields(FieldList& fields) { FIELDS(score, rewardReceived, lastCollectTimeStamp); }

    int score = 0;
    // Its first element is the highest reward box claimed.
    std::vector<int> rewardReceived;
    // Seconds since 1970 by the device's clock.
    int64_t lastCollectTimeStamp = 0;
};

// A battle's report to the world boss, from before its request left until its answer is paid (see ServerClaim): who
// sends it, the damage sent as the score, the prizes drawn for it and the layers of the boss's protection that it
// broke.
struct BossClaim {
    void Fields(FieldList& fields) { FIELDS(key, userId, activityId, score, prizes, totalSteps); }

    std::string key, userId, activityId;
    double score = 0;
    std::vector<ActivityReward> prizes;
    int totalSteps = 0;
};

// What the player has collected in each world-boss activity. Nothing here saves.
class ActivityData : public SaveRecord<ActivityData> {
public:
    static constexpr std::string_view fileName = "ActivityData.json";

    // Whether the daily reward was collected within the last 24 hours.
    bool hasCollectReward(const std::string& activityId) const;
    void collectActivityData(const std::string& activityId, int rewardNum);
    void collectActivityRewardBox(const std::string& activityId, int num);
    int getActivityRewardBox(const std::string& activityId) const;

    OrderedMap<std::string, ActivityInfo> ActivityInfos;
    std::vector<BossClaim> bossClaims;
    std::vector<TicketClaim> ticketClaims;

private:
    void RecordFields(FieldList& fields) override { FIELDS(ActivityInfos, bossClaims, ticketClaims); }
};
