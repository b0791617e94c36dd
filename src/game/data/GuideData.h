#pragma once

#include "game/data/SaveJsonData.h"
#include "game/guide/GuideType.h"

// How far the tutorial has come.
class GuideData : public SaveRecord<GuideData> {
public:
    static constexpr std::string_view fileName = "GuideData.json";

    void Validate() const override { Require(FindMember(GuideType(guideIndex)), "guideIndex"); }

    // The GuideType that is due.
    int guideIndex = 0;
    // The names of the conditions reached.
    std::vector<std::string> conditionList{"None"};
    // The industries unlocked.
    int unlockCount = 1;

private:
    void RecordFields(FieldList& fields) override { FIELDS(guideIndex, conditionList, unlockCount); }
};
