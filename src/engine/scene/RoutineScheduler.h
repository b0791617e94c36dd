#pragma once

#include "engine/scene/Routine.h"

#include <vector>

class Component;

// Resumes the waiting routines, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    // Null stops everyone's.
    void StopAllOf(const Component* owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    static void Resume(RunningRoutine& run);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};
