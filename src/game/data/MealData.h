/*
 * Holds one claim flag for each of two meals, both false until set, in their own record.
 */
#pragma once

#include "game/data/SaveJsonData.h"

// The meals claimed today.
class MealData : public SaveRecord<MealData> {
public:
    static constexpr std::string_view fileName = "MealData.json";

    bool finishBreakfast = false, finishDinner = false;

private:
    void RecordFields(FieldList& fields) override { FIELDS(finishBreakfast, finishDinner); }
};
