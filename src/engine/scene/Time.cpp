/*
 * Keeps the clock of frames in one shared TimeState. BeginFrame advances it, and TakeFixedStep
 * then works off the scaled time and must be called until it answers false, which also turns Delta
 * back to the frame's length.
 */
#include "engine/scene/Time.h"

#include "engine/base/Service.h"

#include <algorithm>

namespace {

// After a hitch the game slows down for a moment instead of running a burst of fixed steps.
constexpr double longestFrame = 1.0 / 3;

struct TimeState {
    double now = 0, realNow = 0, delta = 0, realDelta = 0, fixedBacklog = 0;
    float scale = 1;
    uint64_t frame = 0;
    bool inFixedStep = false;
};

} // namespace

float Time::Delta()
{
    const auto& time = Service<TimeState>();
    return time.inFixedStep ? fixedStep : float(time.delta);
}

float Time::RealDelta()
{
    return float(Service<TimeState>().realDelta);
}

double Time::Now()
{
    return Service<TimeState>().now;
}

double Time::RealNow()
{
    return Service<TimeState>().realNow;
}

uint64_t Time::Frame()
{
    return Service<TimeState>().frame;
}

float Time::Scale()
{
    return Service<TimeState>().scale;
}

void Time::SetScale(float scale)
{
    // A negative scale counts as 0, so it cannot turn scaled time backwards.
    Service<TimeState>().scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(double realDelta)
{
    auto& time = Service<TimeState>();
    ++time.frame;
    time.realDelta = realDelta;
    time.realNow += realDelta;
    // Capped before scaling: a frame of 1 s at scale 2 adds 2/3 s, while real time takes the full
    // second.
    time.delta = std::min(realDelta, longestFrame) * time.scale;
    time.now += time.delta;
    time.fixedBacklog += time.delta;
}

bool Time::TakeFixedStep()
{
    auto& time = Service<TimeState>();
    // The remainder carries over: a backlog of 0.05 gives two steps and leaves 0.01.
    time.inFixedStep = time.fixedBacklog >= fixedStep;
    if (time.inFixedStep)
        time.fixedBacklog -= fixedStep;
    return time.inFixedStep;
}
