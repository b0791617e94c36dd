#pragma once

#include "engine/physics/Walker.h"

#include <span>

// Gets one agent past its neighbours. It goes round those who stand or come towards it, falls in behind those who go
// its way, and never presses into anyone, so crowds do not pile up. It keeps to the side that it chose, and waits a
// moment when it gets nowhere, so they do not shake either.
class Steering {
public:
    using Neighbours = std::span<const Walker* const>;

    // How far beyond its own edge a walker heeds others.
    static constexpr float sight = 1.2f;

    // Makes the walker stand while it is waiting.
    void Prepare(Walker& walker, float delta);
    // `close` are those of the neighbours that it could touch in this step.
    Vec2 Step(const Walker& walker, Neighbours neighbours, Neighbours close, float delta);
    // Whether a step that a wall has turned would now carry the walker into one of `close`.
    static bool Presses(const Walker& walker, Neighbours close, Vec2 step, float delta);

private:
    float ChooseDetour(const Walker& walker, Neighbours neighbours, float delta);
    void StartWaiting();

    // The angle between its wish and its heading, and that angle's sign for as long as it is going round something.
    float detour = 0, side = 0;
    float clearFor = 0, waitLeft = 0, pressedFor = 0;
    // Where it was when it last made headway, and how long ago that is.
    Vec2 milestone{0}, destination{0};
    float sinceMilestone = 0;
};
