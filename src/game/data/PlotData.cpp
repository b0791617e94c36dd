/*
 * Adds an index to unlockPlot at most once; a repeat saves nothing.
 */
#include "game/data/PlotData.h"

#include "game/economy/GameManager.h"

void PlotData::AddUnlockPlot(int index)
{
    if (std::ranges::count(unlockPlot, index) > 0)
        return;
    unlockPlot.push_back(index);
    GameManager::Save();
}
