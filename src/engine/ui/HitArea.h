#pragma once

#include "engine/ui/Graphic.h"

// Catches the pointer in its node's rectangle, and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { blocksPointer = true; }

    // Makes the node's graphic block the pointer, or gives the node a hit area when it has none.
    static void Ensure(Node& node);

protected:
    void BuildMesh(UiMesh&) override {}
};
