#pragma once

#include "game/core/MonoSingleton.h"
#include "game/progression/ClueType.h"

// The chain of goals that the main screen shows one at a time.
class ClueManager : public MonoSingleton<ClueManager> {
public:
    void InitClueState() {}
    void ReachCondition(ClueType /*clueType*/) {}
    void ShowClue() {}
};
