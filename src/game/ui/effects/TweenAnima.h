#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// Scales its node evenly through a list of steps, in real time.
class TweenAnima : public Component {
public:
    // Takes the place of the steps under way.
    void DoAnima(float startValue, const std::vector<float>& seqValues, const std::vector<float>& seqDurations);
    bool inAnima() const { return steps.IsActive(); }

private:
    TweenSequence steps;
};
