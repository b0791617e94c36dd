/*
 * Indexes the missions by type and the chests' diamonds by threshold.
 */
#include "game/progression/DailyMissionConfig.h"

#include "game/data/Rows.h"

void DailyMissionConfig_AssetItem::Init()
{
    dailyMissionDict = IndexRows(eachDailyMission, &EachDailyMission::type, "DailyMissionConfig.eachDailyMission");
    if (liveness.size() <= award.size())
        throw DataError("DailyMissionConfig.liveness: must have one entry more than award");
    // With liveness {0, 20, 40} and award {5, 10}, "20" maps to 5 and "40" to 10; liveness[0] has
    // no chest.
    for (size_t i = 0; i < award.size(); ++i)
        awardDict.Insert(std::to_string(liveness[i + 1]), award[i]);
}
