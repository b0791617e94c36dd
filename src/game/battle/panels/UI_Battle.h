#pragma once

#include "game/ui/UIBase.h"

class BaseSoldier;

// The screen that lies over a running battle.
class UI_Battle : public UIBase {
public:
    // The unit whose health the boss bar follows. It is an IWorldBoss, or null for none.
    void regisetWorldBoss(Ref<BaseSoldier> boss) { worldBoss = std::move(boss); }

    // Holds the hints that follow things on the field.
    Ref<Node> moveItemPanel;

private:
    Ref<BaseSoldier> worldBoss;
};
