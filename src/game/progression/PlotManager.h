#pragma once

#include "game/core/MonoSingleton.h"

// One line of a dialogue.
struct PlotConfig {
    // `des` is a key of the words table.
    std::string id, des, iconName;
    // 0 puts the speaker on the left, and 1 on the right.
    int iconPos = 0;
    // The plot that it belongs to.
    int index = 0;
};

// The story's dialogues.
class PlotManager : public MonoSingleton<PlotManager> {
public:
    // Reads the table, the first time.
    void Init();
    // Does nothing while Config's usePlot is off.
    void ShowPlot(int plotIndex);
    // Null, with a line in the log, for an id that the table lacks.
    const PlotConfig* GetPlotConfig(const std::string& id) const;

    OrderedMap<std::string, PlotConfig> plotDict;
    // The ids of each plot's lines.
    OrderedMap<int, std::vector<std::string>> plotDes;
    // No guide opens meanwhile.
    bool InPlot = false;
};
