/*
 * Turns a plot's number into its line ids and translated texts, and a line's id into a portrait,
 * all from the tables that PlotManager has loaded.
 */
#include "game/progression/PlotUtil.h"

#include "engine/base/Log.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/PlotData.h"
#include "game/progression/PlotManager.h"

std::vector<std::string> PlotUtil::GetPlotId(int plotIndex)
{
    // A plot without lines gives an empty list, with no warning.
    return PlotManager::Instance().plotDes.ValueOr(plotIndex == -1 ? PlotData::Get().plotIndex : plotIndex, {});
}

std::vector<std::string> PlotUtil::GetPlotDes(int plotIndex)
{
    std::vector<std::string> texts;
    // The lookup with at cannot miss, as PlotManager files each id in both maps from the same row.
    for (const std::string& id : GetPlotId(plotIndex))
        texts.push_back(Word(PlotManager::Instance().plotDict.at(id).des));
    return texts;
}

Sprite PlotUtil::GetIcon(const std::string& id)
{
    const PlotConfig* line = PlotManager::Instance().GetPlotConfig(id);
    if (!line)
        return {};
    const std::string path = std::string(iconDir) + line->iconName;
    const Sprite icon = Sprite::Find(path);
    if (!icon)
        Log::Warning("没有此图片：{}", path);
    return icon;
}
