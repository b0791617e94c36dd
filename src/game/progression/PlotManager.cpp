/*
 * Loads the dialogue lines, filed both by id and by plot, and opens the panel that plays a plot.
 * Init has to run before a plot can be shown.
 */
#include "game/progression/PlotManager.h"

#include "game/data/Config.h"
#include "game/data/CsvTable.h"
#include "game/data/PlotData.h"
#include "game/progression/panels/UI_Plot.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(PlotManager);

void PlotManager::Init()
{
    if (!plotDict.empty())
        return;
    for (const CsvRow& row : CsvTable::Load("Config/Plot/Plot", 1)) {
        const PlotConfig line{row.Text(0), row.Text(1), row.Text(2), row.Int(3), row.Int(4)};
        // Ids are unique across all plots, not just within one.
        if (!plotDict.Insert(line.id, line))
            row.Fail(0, "this id is taken");
        // A plot's lines keep the order of their rows in the table.
        plotDes[line.index].push_back(line.id);
    }
}

void PlotManager::ShowPlot(int plotIndex)
{
    if (!Config::Get().usePlot)
        return;
    // An unknown plot leaves before anything is recorded, so it is neither unlocked nor able to
    // set InPlot.
    if (!plotDes.contains(plotIndex))
        return Log::Warning("没有此剧情，剧情下标为：{}", plotIndex);
    PlotData::Get().AddUnlockPlot(plotIndex);
    UIMgr::Open<UI_Plot>()->Init(plotIndex);
    InPlot = true;
}

const PlotConfig* PlotManager::GetPlotConfig(const std::string& id) const
{
    const PlotConfig* line = plotDict.Find(id);
    if (!line)
        Log::Info("没有此剧情，剧情Id：{}", id);
    return line;
}
