#pragma once

#include "engine/base/Enumeration.h"

// The kinds of unit. Their names key templates, configuration rows and saved levels.
ENUMERATION(SoldierType, (Invalid, 0), (A1, 1), (A2, 2), (B1, 3), (B2, 4), (B3, 5), (B4, 6), (C11, 7), (C12, 8),
            (C21, 9), (C22, 10), (C31, 11), (C32, 12), (C41, 13), (C42, 14), (D11, 15), (D12, 16), (D21, 17), (D22, 18),
            (D31, 19), (D32, 20), (D41, 21), (D42, 22), (Z0, 23), (Z1, 24), (Z2, 25), (Z3, 26), (Z1_1, 27), (Z1_2, 28),
            (Z1_3, 29), (Z1_4, 30), (Z2_1, 31), (Z2_2, 32), (Z2_3, 33), (Z3_1, 34), (Z3_2, 35), (WorldBoss1, 36),
            (BossBomb, 37), (MaxCount, 38));

ENUMERATION(SoldierGroupType, (Near, 1), (Remote, 2), (Mount, 3), (Machine, 4));

// Its name is the folder of a side's unit templates.
ENUMERATION(SoldierAssetType, (Player, 0), (Enemy, 1), (Max, 2));

// The player's side and the opponent's.
ENUMERATION(BattleCamp, (PC, 0), (AI, 1));

// A kill by Explosion or Through leaves it to the weapon to choose how the victim falls.
ENUMERATION(DamageType, (Invaild, 0), (Near, 1), (Remote, 2), (Dash, 3), (Explosion, 4), (Dot, 5), (Through, 6));
