#pragma once

#include "engine/base/Fields.h"
#include "game/warmap/LabelPlacement.h"

#include <vector>

// The war map's layout and pace: "Config/War/WarConfig". Lengths are in canvas units of the map's content.
struct WarConfig {
    void Fields(FieldList& fields)
    {
        FIELDS(foodGrowupTime, move_time, showRadius, moveRadius, area_spaceX, area_spaceY, row_initX, initY,
               area_height, area_weight, content_initHeight, labels);
    }

    // Seconds for one carrot to grow.
    int foodGrowupTime = 10800;
    // Seconds for the avatar to walk from one area to the next.
    float move_time = 0.4f;
    // Areas whose centres lie this close to the avatar's are uncovered.
    float showRadius = 300;
    float moveRadius = 150;
    float area_spaceX = 135, area_spaceY = 110;
    // Where the first area of an odd and of an even row stands.
    std::vector<float> row_initX{-300, -230};
    float initY = -580;
    // The content's size: a column's width, a row's height, and the height before the first row.
    float area_height = 110, area_weight = 135, content_initHeight = 700;
    // How the words on the map keep apart.
    LabelSpacing labels;
};
