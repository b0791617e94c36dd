#pragma once

#include "game/data/SaveJsonData.h"
#include "game/progression/ClueType.h"

// The clues that have been reached.
class ClueData : public SaveRecord<ClueData> {
public:
    static constexpr std::string_view fileName = "ClueData.json";

    void Validate() const override { Require(clueState.size() <= MembersOf(ClueType()).size(), "clueState"); }

    int clueIndex = 0;
    // By the description of a ClueType, and in the order of its members.
    OrderedMap<std::string, bool> clueState;

private:
    void RecordFields(FieldList& fields) override { FIELDS(clueIndex, clueState); }
};
