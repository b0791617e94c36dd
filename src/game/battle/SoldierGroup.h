#pragma once

#include "engine/scene/Component.h"

// The soldiers of one side that stand together.
class SoldierGroup : public Component {
public:
    // Places the soldiers of a preset: "column,row,type#" for each.
    void LoadSaveData(std::string_view /*saveData*/, int /*group*/) {}
};
