#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    if (std::abs(m[2][1]) > 0.99999f)
        return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}
