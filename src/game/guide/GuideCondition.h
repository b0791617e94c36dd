#pragma once

#include "engine/base/Enumeration.h"

// The events that guides wait for. The save lists them by name, so the spelling stands.
ENUMERATION(GuideCondition, (None, 0), (UnlcokThree, 1), (UnlcokFour, 2), (UnlockFive, 3), (UnlockSix, 4),
            (UnlockSeven, 5), (UnlockEight, 6), (UnlockNine, 7), (UnlockTen, 8), (FirstFinishBattle, 9),
            (PassLevel1, 10), (PassLevel5, 11), (ReachRevolutionCondition, 12), (ReachEpoch2, 13));
