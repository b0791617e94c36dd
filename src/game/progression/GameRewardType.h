#pragma once

#include "engine/base/Enumeration.h"

// The amount of a Coin reward is in minutes of income, and that of a Giant is the giant's id.
ENUMERATION(GameRewardType, (Coin, 0), (Diamond, 1), (Iron, 2), (Giant, 3), (GiantPoint, 4));
