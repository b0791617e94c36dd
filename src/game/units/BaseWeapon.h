#pragma once

#include "engine/scene/Component.h"

// What a unit shoots or throws.
class BaseWeapon : public Component {
public:
    // On leaving its pool.
    virtual void Reset() = 0;
};
