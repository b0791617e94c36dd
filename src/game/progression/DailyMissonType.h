#pragma once

#include "engine/base/Enumeration.h"

// The kinds of daily task: the word that describes each, and its key in the save.
// clang-format off
ENUMERATION(DailyMissonType,
    (InVaild, 0),
    (Intensify, 1, "完成{0}次研究", "完成n次强化"),
    (UpgradePopulation, 2, "升级{0}次人口", "升级n次人口"),
    (UpgradeAgriculture, 3, "升级{0}次农业", "升级n次农业"),
    (UpgradeIndustry, 4, "升级{0}次工业", "升级n次工业"),
    (UpgradeTraffic, 5, "升级{0}次交通", "升级n次交通"),
    (UpgradeEnergy, 6, "升级{0}次能源", "升级n次能源"),
    (UpgradePolitics, 7, "升级{0}次政治", "升级n次政治"),
    (UpgradeMedical, 8, "升级{0}次医疗", "升级n次医疗"),
    (UpgradeEntertainment, 9, "升级{0}次娱乐", "升级n次娱乐"),
    (UpgradeCulture, 10, "升级{0}次文化", "升级n次文化"),
    (UpgradeResearch, 11, "升级{0}次科研", "升级n次科研"),
    (Advance, 12, "完成{0}次进阶", "完成n次进阶"),
    (Revolution, 13, "完成{0}次变革", "完成n次闭关"),
    (Upgrade, 14, "完成{0}次升级", "完成n次升级"),
    (DefeatEnemy, 15, "打败{0}个敌人", "打败n个敌人"),
    (HarvestCarrot, 16, "收获{0}次胡萝卜", "收获n次胡萝卜"));
// clang-format on
