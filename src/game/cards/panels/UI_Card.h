#pragma once

#include "engine/scene/Node.h"

// The hub's draw page.
class UI_Card : public Component {
public:
    // What the turned cards have given since the last take-back: new giants, and the points of duplicates.
    std::vector<std::string> tempGiantId;
    int tempTransGiantPoint = 0;
};
