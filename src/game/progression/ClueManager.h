#pragma once

#include "game/core/MonoSingleton.h"
#include "game/progression/ClueType.h"

// The chain of goals that the main screen shows one at a time.
class ClueManager : public MonoSingleton<ClueManager> {
public:
    // Lists the goals that the record lacks, as open. A goal that is reported before that is not recorded.
    void InitClueState();
    // Goals may be reached in any order, and reporting one again does nothing.
    void ReachCondition(ClueType clueType);
    // Shows the first open goal on the main screen, or hides its frame when there is none.
    void ShowClue();
};
