#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <vector>

// Looks up a plot's lines. The plot -1 is the one that PlotData names.
class PlotUtil {
public:
    static constexpr std::string_view iconDir = "Sprites/Plot/";

    static std::vector<std::string> GetPlotId(int plotIndex);
    // In the player's language.
    static std::vector<std::string> GetPlotDes(int plotIndex);
    // The portrait of a line's speaker. Empty when there is no such line or picture.
    static Sprite GetIcon(const std::string& id);
};
