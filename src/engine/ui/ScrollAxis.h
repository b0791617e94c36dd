#pragma once

// The motion of a scroll view along one axis. A position is the distance from the content's left or bottom edge to the
// view's, and rests between `low` and `high`.
struct ScrollAxis {
    float Clamped(float position) const;
    // Where a finger that moves it this far takes it: past the ends it follows reluctantly.
    float Dragged(float position, float distance) const;
    // Where it is after some time left to itself: gliding, following the wheel or springing back.
    float Coasted(float position, float seconds);
    void Stop() { velocity = wheelDistance = 0; }

    float low = 0, high = 0;
    float velocity = 0;
    // What the wheel has asked for and not yet got.
    float wheelDistance = 0;
};
