#pragma once

#include "engine/scene/Component.h"

ENUMERATION(DisappearType, (Null, 0), (Dissolve, 1), (Fade, 2));

// One area of the war map.
class UI_Area : public Component {
public:
    // How its cover goes when it is opened.
    DisappearType disappearType = DisappearType::Null;
};
