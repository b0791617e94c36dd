/*
 * Maps its progress to a time on its own line and seeks each step to that time less the step's
 * start.
 */
#include "engine/motion/SequenceMotion.h"

#include <algorithm>
#include <cmath>

void SequenceMotion::Insert(double start, std::shared_ptr<Motion> step)
{
    if (step->sequence || step.get() == this || std::isinf(step->Duration()))
        throw std::logic_error("a sequence's step must come to an end and be in no other sequence");
    start = std::max(start, 0.0);
    step->sequence = this;
    // The duration is read once, so a delay or loop count set on the step later does not lengthen
    // the sequence.
    length = std::max(length, start + step->Duration());
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, std::move(step)});
}

void SequenceMotion::Show(float progress)
{
    SeekSteps(std::clamp(progress, 0.0f, 1.0f) * length);
}

void SequenceMotion::SeekSteps(double time)
{
    // Going back, the earliest step must have the last word. Callbacks may change the list meanwhile.
    const bool forwards = time >= std::exchange(shownTime, time);
    for (size_t i = 0; i < steps.size(); ++i) {
        // The copy keeps the motion alive if a callback empties the list.
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        step.motion->Seek(time - step.start);
    }
}

void SequenceMotion::Release()
{
    // The list is emptied first, so callbacks raised by these kills find no steps left.
    for (const Step& step : std::exchange(steps, {}))
        step.motion->Kill();
}
