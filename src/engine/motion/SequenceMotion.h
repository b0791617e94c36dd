#pragma once

#include "engine/motion/Motion.h"

// Plays other motions, each from its own time.
class SequenceMotion final : public Motion {
public:
    SequenceMotion() { ease = Ease::Linear; }

    // These throw for a step that never ends or that is in a sequence already.
    void Insert(double start, std::shared_ptr<Motion> step);
    void Append(std::shared_ptr<Motion> step) { Insert(lastAppendedAt = length, std::move(step)); }
    void Join(std::shared_ptr<Motion> step) { Insert(lastAppendedAt, std::move(step)); }

private:
    struct Step {
        double start;
        std::shared_ptr<Motion> motion;
    };

    void Show(float progress) override;
    void Rewind() override { SeekSteps(-1); }
    void Release() override;
    void SeekSteps(double time);

    // By their start, and then in the order added.
    std::vector<Step> steps;
    double lastAppendedAt = 0, shownTime = -1;
};
