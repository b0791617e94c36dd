#pragma once

#include "engine/base/Math.h"

// A point of the world seen from above: its x and z.
inline Vec2 OnGround(Vec3 point)
{
    return {point.x, point.z};
}

// An agent or obstacle as the others see it during one move of the crowd.
struct Walker {
    bool IsStanding() const { return speed == 0; }

    Vec2 position{0}, velocity{0};
    float radius = 0;
    bool pushable = true;

    // The direction of its route, or zero when it is going nowhere.
    Vec2 wish{0}, destination{0};
    float speed = 0, distanceLeft = 0;
};
