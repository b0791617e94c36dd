#pragma once

#include "driver/Scenario.h"
#include "game/data/Records.h"
#include "game/economy/GameManager.h"

// Plays on tables small enough to work out by hand, so that retuning the real ones breaks nothing.
//
// The player starts with 1000 carrots. Industry 1 makes 1 a level, and its levels cost 10, 20, 40 ...; it doubles at
// level 3, and triples at level 5 for a press. Each of the others makes 10 a level at a flat price of 100.
class SmallEconomy : public Scenario {
protected:
    SmallEconomy()
    {
        const std::string heading = "proLevel,proAddLable,proAddType,proAddNum\n";
        std::string industries = "id,costBase,costAdd,productBase\n1,5,2,1\n";
        WriteTable("Milestones1", heading + "3,intensify,1,2\n5,levelUp,1,3\n50,intensify,1,2\n");
        for (int id = 2; id <= 10; ++id) {
            industries += fmt::format("{},100,1,10\n", id);
            WriteTable(fmt::format("Milestones{}", id),
                       heading + fmt::format("150,intensify,{0},2\n900,intensify,{0},2\n", id));
        }
        WriteTable("Industries", industries);
        options.content = content.Path();
        options.overrides.insert(options.overrides.end(),
                                 {"BasePower=1000", "offlineMinTime=240", "offlineLimitTime=21600",
                                  "DoubleBenefitTime=3600", "RevolutionStartUnit=12"});
    }

    static double Power() { return std::round(GameManager::Instance().curPower.ToDouble()); }
    static double Income() { return std::round(GameManager::Instance().powerPerSec.ToDouble()); }
    static int Level(int id) { return PlayerData::Get().getIndustryLevel(id); }
    static std::string Row(int id, std::string_view part) { return fmt::format("ObjectItem[{}]/{}", id - 1, part); }

    void WriteTable(const std::string& name, const std::string& rows)
    {
        content.Write("tables/Config/Economy/" + name + ".csv", rows);
    }
    // Five chests of a diamond each, at 20, 40 ... 100 points of liveness, and these missions.
    void WriteDailyMissions(std::string_view missions)
    {
        content.Write("tables/Config/DailyMission/DailyMissionConfig.yaml", fmt::format(R"(
liveness: [0, 20, 40, 60, 80, 100]
award: [1, 1, 1, 1, 1]
claim_sprite: Sprites/Mission/chest_open
unclaim_sprite: Sprites/Mission/chest_closed
eachDailyMission:
{})",
                                                                                        missions));
    }

    TempFolder content;
};
