/*
 * Computes positions along one axis and leaves moving the content to the caller. Dragged is a pure
 * mapping, while Coasted also uses up the stored velocity or wheel distance. The limits must be
 * current before either is called.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of a finger's movement that counts past the ends.
constexpr float give = 0.4f;
// Rates, per second.
constexpr float friction = 2.5f, springRate = 16, wheelRate = 24;
constexpr float restingSpeed = 8, restingDistance = 0.25f;

} // namespace

float ScrollAxis::Clamped(float position) const
{
    return std::clamp(position, low, high);
}

float ScrollAxis::Dragged(float position, float distance) const
{
    // Undoes the give to find the finger, moves it, and applies the give again. With `high` at
    // 100, position 110 means a finger at 125; 5 more makes 130, which gives 112.
    const float finger = Clamped(position) + (position - Clamped(position)) / give + distance;
    return Clamped(finger) + (finger - Clamped(finger)) * give;
}

float ScrollAxis::Coasted(float position, float seconds)
{
    if (wheelDistance != 0) {
        const float share = std::abs(wheelDistance) < restingDistance ? 1 : 1 - std::exp(-wheelRate * seconds);
        const float wanted = position + wheelDistance * share;
        // On reaching an end the rest of the request is dropped, or the content would stick there
        // when turned back.
        wheelDistance = wanted == Clamped(wanted) ? wheelDistance * (1 - share) : 0;
        return Clamped(wanted);
    }

    const float end = Clamped(position), beyond = position - end;
    if (std::abs(velocity) < restingSpeed && std::abs(beyond) < restingDistance) {
        velocity = 0;
        return end;
    }
    if (beyond == 0) {
        const float before = velocity;
        velocity *= std::exp(-friction * seconds);
        // The exact integral of the fading speed, so the path does not depend on the frame rate: a
        // speed of 500 glides about 200 units.
        return position + (before - velocity) / friction;
    }

    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float push = (velocity + springRate * beyond) * seconds, decay = std::exp(-springRate * seconds);
    velocity = (velocity - springRate * push) * decay;
    return end + (beyond + push) * decay;
}
