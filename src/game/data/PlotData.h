#pragma once

#include "game/data/SaveJsonData.h"

// The dialogues that have been shown.
class PlotData : public SaveRecord<PlotData> {
public:
    static constexpr std::string_view fileName = "PlotData.json";

    // Saves, if the plot is new.
    void AddUnlockPlot(int index);

    int plotIndex = 0;
    std::vector<int> unlockPlot;
    std::vector<std::string> conditionList{"None"};

private:
    void RecordFields(FieldList& fields) override { FIELDS(plotIndex, unlockPlot, conditionList); }
};
