#pragma once

#include "engine/base/Fields.h"

// The kind of a milestone, and what an industry's button offers.
ENUMERATION(AddLable, (Invalid, 0), (intensify, 1, "强化"), (levelUp, 2, "进阶"), (getThough, 3, "突破"),
            (evolution, 4, "进化"));

// A milestone of one industry.
struct ObjectLevelAdd {
    void Fields(FieldList& fields) { FIELDS(proLevel, proAddLable, proAddType, proAddNum); }

    // The others are taken as the level passes them.
    bool WaitsForPress() const { return proAddLable == AddLable::levelUp || proAddLable == AddLable::getThough; }

    int proLevel = 0;
    AddLable proAddLable = AddLable::Invalid;
    // The industry whose income it multiplies, 0 for all.
    int proAddType = 0;
    float proAddNum = 0;
};

// A milestone that all industries must reach together.
struct AllLevelUp {
    void Fields(FieldList& fields) { FIELDS(level, targetIndustry, addNum); }

    int level = 0;
    // 0 for all.
    int targetIndustry = 0;
    float addNum = 0;
};

struct ProjectEvolve {
    void Fields(FieldList& fields) { FIELDS(epochId, productAdd); }

    int epochId = 0;
    double productAdd = 0;
};
