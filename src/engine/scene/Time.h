#pragma once

#include <cstdint>

// The time of frames, in seconds since the run began. Scaled time follows the game's speed and stands still at scale 0;
// real time does not. Neither passes in the background: the calendar is Clock's.
class Time {
public:
    static constexpr float fixedStep = 0.02f;

    // The scaled length of this frame, or of the step inside FixedUpdate.
    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    static uint64_t Frame();

    static float Scale();
    // Takes effect from the next frame.
    static void SetScale(float scale);

    static void BeginFrame(double realDelta);
    // Answers whether another fixed step is due in this frame, and counts it as taken.
    static bool TakeFixedStep();
};
