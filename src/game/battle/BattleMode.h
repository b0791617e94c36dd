#pragma once

#include "engine/base/Enumeration.h"

// The description is the play type that analytics is told.
ENUMERATION(BattleMode, (NOT_IN_BATTLE, 0, "非战斗状态"), (PVE, 1, "休闲模式"), (PVP, 2, "竞技模式"),
            (REPLAY, 3, "回放模式"), (WORLDBOSS, 4, "世界BOSS"));
