#pragma once

#include "engine/base/Enumeration.h"

// How many levels one press buys.
ENUMERATION(UpgradeMode, (Single, 0, "X1"), (Ten, 1, "X10"), (Hundred, 2, "X100"), (Max, 3, "最大"));
