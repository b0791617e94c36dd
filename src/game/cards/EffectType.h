#pragma once

#include "engine/base/Enumeration.h"

// What a giant or a group can do. The effect table knows a kind by its stored name, and by the id kind + 1.
// clang-format off
ENUMERATION(EffectType,
    (IndustryOutput, 0, "", "x项目产出增加y倍"),
    (IndustryCost, 1, "", "x项目消耗减少百分之y"),
    (IndustryOutputPerLevels, 2, "", "x项目每升y级产出增加z倍"),
    (IndustryCostPerLevels, 3, "", "x项目每升y级消耗减少百分之z"),
    (FreeIndustryUpgrade, 4, "", "x项目升级时有百分之y几率免消耗"),
    (TotalTroopLimit, 5, "", "总兵种上限增加x"),
    (SoldierHealth, 6, "", "x兵种血量增加百分之y"),
    (SoldierAttack, 7, "", "x兵种攻击增加百分之y"),
    (SoldierAttackSpeed, 8, "", "x兵种攻击速度增加百分之y"),
    (SoldierUpgradeCost, 9, "", "x兵种升级消耗减少百分之y"),
    (FreeSoldierUpgrade, 10, "", "x兵种升级时有百分之y的概率免消耗"),
    (ExtraSoldierLevels, 11, "", "x兵种升级时有百分之y的概率额外提升z级"),
    (RevolutionGain, 12, "", "变革收益增加百分之x"),
    (RevolutionSkips, 13, "", "变革重置次数增加x次"),
    (RevolutionCooldown, 14, "", "变革间隔时间减少x分钟"),
    (CarrotGrowthTime, 15, "", "胡萝卜收获时间减少x分钟"),
    (CarrotIncome, 16, "", "胡萝卜收益增加x分钟"),
    (LuckyCarrotHarvest, 17, "", "胡萝卜收获时有百分之x的概率额外获得y分钟收益"),
    (FreeWatering, 18, "", "胡萝卜灌溉时有百分之x的概率免消耗"),
    (CarrotsAtOnce, 19, "", "同时可以种植x颗胡萝卜"),
    (FreeAdvert, 20, "", "有百分之x的概率免广告"),
    (BetterChances, 21, "", "概率性事件发生的概率提升百分之x"),
    (DoubleBenefitTime, 22, "", "双倍收益时间增加x分钟"),
    (DoubleBenefitEffect, 23, "", "双倍收益效果增加百分之x"),
    (BattleReward, 24, "", "关卡结束奖励增加x"),
    (ArenaTicketRefills, 25, "", "竞技场门票恢复次数增加x"),
    (ArenaTickets, 26, "", "竞技场初始门票增加x"),
    (ExtraUpgradeIron, 27, "", "项目升级时有百分之x的概率额外获得y颗胡萝卜"),
    (DailyMissionDiamonds, 28, "", "每日任务完成时额外获取x颗钻石"),
    (MinisterOutput, 29, "", "x项目产出增加y倍作为x大臣时额外增加z倍"),
    (SoldierLimit, 30, "", "x兵种人数上限增加y"),
    (SkillCooldown, 31, "", "x兵种技能冷却时间减少y秒"),
    (MineYield, 32, "", "地图上获得的x增加百分之y"),
    (SkillStartTime, 33, "", "x兵种的启动时间减少y秒"),
    (ExtraSingleDraws, 34, "", "每日单抽次数增加x次"));
// clang-format on
