#pragma once

#include "game/core/BigNumber.h"

// The kinds of research. Their names key the research store in the save.
ENUMERATION(IntensifyType, (None, 0), (product, 1, "收益倍率"), (levelUpReduce, 2, "升级降低"),
            (revolutionAdditon, 3, "革命加法(闭关)"));

// One piece of research.
struct Intensify {
    // The only target under which research adds to the revolution.
    static constexpr int revolutionTarget = 100;

    void Fields(FieldList& fields) { FIELDS(id, intensifyObject, intensifyType, intensifyNum, intensifyCost, square); }

    BigNumber getIntensifyCost() const { return {intensifyCost, 3 * square}; }
    bool IsBought() const;
    // What it does, in the current language.
    std::string Describe() const;
    std::string GetIconPath() const;

    int id = 0;
    // An industry, 0 for all, or 100 for the revolution.
    int intensifyObject = 0;
    IntensifyType intensifyType = IntensifyType::None;
    // A factor for `product`, otherwise a fraction.
    float intensifyNum = 0;
    // The price is intensifyCost × 1000^square.
    double intensifyCost = 0;
    int square = 0;
};
