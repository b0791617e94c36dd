#pragma once

#include "game/cards/EffectType.h"

#include <vector>

// The rows of the three giant tables. The accessors answer in the current language.

struct GiantConfig {
    std::string GetGiantName() const;
    std::string GetGiantEffectName() const;
    std::string GetDes() const;

    std::string giantId, name;
    int initStar = 0, maxStar = 0;
    std::string effectId, des_localizationId, iconName;
    // The effect's targets.
    std::vector<int> fixedCoe;
    std::string giantEffectName_localizationId;
    // 0 keeps the giant out of the draw.
    int weight = 0;
};

struct GroupConfig {
    std::string groupId, name, effectId;
    int effectStar = 0;
    std::vector<std::string> giantGroupId;
    std::vector<int> fixedCoe;
};

struct EffectConfig {
    std::string GetDes() const;

    std::string effectId, des_localizationId;
    bool haveFixedCoe = false;
    double coe1_star1 = 0, coe2_star1 = 0, coe1_star2 = 0, coe2_star2 = 0, coe1_star3 = 0, coe2_star3 = 0;
    double coe1_star4 = 0, coe2_star4 = 0, coe1_star5 = 0, coe2_star5 = 0, coe1_star6 = 0, coe2_star6 = 0;
    EffectType effectType{};
};
