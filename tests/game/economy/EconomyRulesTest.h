#pragma once

#include "game/GameTest.h"
#include "game/core/GameSettings.h"
#include "game/data/Records.h"

// A new game on small tables whose results can be worked out by hand, whatever the shipped balance. Industry N costs
// 10 × N, doubling with each level, and a level of it earns N a second.
class EconomyRulesTest : public GameTest {
protected:
    void SetUp() override
    {
        std::string industries = "id,costBase,costAdd,productBase\n";
        for (int id = 1; id <= Config::industryCount; ++id) {
            industries += fmt::format("{0},{0}0,2,{0}\n", id);
            WriteMilestones(id, "");
        }
        WriteTable("Industries", industries);
        WriteMilestones(1, "3,intensify,1,2\n5,levelUp,1,3\n6,intensify,2,4\n8,getThough,0,5\n10,intensify,1,2\n");
        WriteTable("AllMilestones", "level,targetIndustry,addNum\n2,0,7\n");
        WriteTable("Research", "id,intensifyObject,intensifyType,intensifyNum,intensifyCost,square\n"
                               "1,1,product,3,100,0\n2,0,product,1.5,200,0\n"
                               "3,1,levelUpReduce,0.15,1,0\n4,0,levelUpReduce,0.5,1,0\n"
                               "5,100,revolutionAdditon,0.25,2.5,4\n");
        WriteTable("Miracles", "id,Name,icon,EffectType,effectNum,unLockType,unlockCondition\n"
                               "1,Miracle.1,Sprites/Miracle/1,0,2,wonder,0\n2,Miracle.2,,1,5,intensifyTimes,2\n"
                               "3,Miracle.3,,2,2,stageLevel,3\n4,Miracle.4,,2,2,object1Level,2\n"
                               "5,Miracle.5,,2,2,levelUpTimes,2\n6,Miracle.6,,2,2,technologyTimes,1\n");
        Start();
    }

    // Kills the run, if any, and starts the next from its save.
    void Start()
    {
        Launch();
        for (const char* setting :
             {"useComics=false", "useGuide=false", "BasePower=1000", "maxLevelUp=4", "offlineMinTime=240",
              "offlineLimitTime=21600", "DoubleBenefitTime=7200", "RevolutionStartUnit=6", "RevolutionThresholdScale=4",
              "RevolutionConstant_f=2", "RevolutionConstant_F=5", "RevolutionConstantThresholdScale=3",
              "RevolutionConstantV1=0.001", "TechnologyResetTime=10800", "TechnologyCDLimit=1"})
            GameSettings::Get().AddConfigOverride(setting);
        FinishLoading();
        ASSERT_TRUE(Game().isloadedData) << Application::Failure();
    }

    static PlayerData& Player() { return PlayerData::Get(); }
    // To a millionth, as a big number seldom converts exactly.
    static double Income() { return std::round(Game().powerPerSec.ToDouble() * 1e6) / 1e6; }
    // As the industry list does, but for free.
    static void AddLevels(int id, int levels)
    {
        Game().CostPower(0, [&] { Game().UpgradeObjectLevel(id, levels); });
    }

private:
    void WriteTable(std::string_view name, const std::string& text)
    {
        content.Write(fmt::format("tables/Config/Economy/{}.csv", name), text);
    }
    void WriteMilestones(int id, const std::string& rows)
    {
        WriteTable(fmt::format("Milestones{}", id), "proLevel,proAddLable,proAddType,proAddNum\n" + rows);
    }
};
