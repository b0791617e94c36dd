#pragma once

#include "engine/base/Fields.h"

// What finds a miracle. An industry's level is its id + 10.
// clang-format off
ENUMERATION(UnLockType,
    (stageLevel, 0, "战争通关{0}"),
    (intensifyTimes, 1, "研究{0}次"),
    (levelUpTimes, 2, "产业突破{0}次"),
    (playVideoTimes, 3, "播放广告{0}次"),
    (technologyTimes, 4, "变革次数{0}次"),
    (powerNum, 10, "兵种升级{0}次"),
    (object1Level, 11, "人口等级达到{0}级"),
    (object2Level, 12, "农业等级达到{0}级"),
    (object3Level, 13, "工业等级达到{0}级"),
    (object4Level, 14, "交通等级达到{0}级"),
    (object5Level, 15, "能源等级达到{0}级"),
    (object6Level, 16, "政治等级达到{0}级"),
    (object7Level, 17, "医疗等级达到{0}级"),
    (object8Level, 18, "娱乐等级达到{0}级"),
    (object9Level, 19, "文化等级达到{0}级"),
    (object10Level, 20, "科研等级达到{0}级"),
    (wonder, 21, "在关卡中获得"));
// clang-format on

// A miracle.
struct Equipment {
    // Stands for a miracle that is not found yet, or has no picture.
    static constexpr std::string_view unknownIcon = "Sprites/Miracle/miracle00";

    void Fields(FieldList& fields) { FIELDS(id, Name, icon, desc, EffectType, effectNum, unLockType, unlockCondition); }

    std::string GetIconPath() const { return icon.empty() ? std::string(unknownIcon) : icon; }
    // Such as "9/10". Empty for a miracle that the war map grants.
    std::string DescribeProgress() const;
    // Whole lines in the current language. The condition includes the progress.
    std::string DescribeCondition() const;
    std::string DescribeEffect() const;
    // The same, for a miracle that is found and not yet active.
    std::string DescribeEffectOnceActive() const;

    int id = 0;
    // Name and desc are words; icon is the path of a picture.
    std::string Name, icon, desc;
    // The industry whose income it multiplies, 0 for all.
    int EffectType = 0;
    float effectNum = 0;
    UnLockType unLockType = UnLockType::stageLevel;
    // A whole number.
    std::string unlockCondition;
};
