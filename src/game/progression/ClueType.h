#pragma once

#include "engine/base/Enumeration.h"

// The clues in the order in which they are shown. The description is both the word to show and the key in the save.
ENUMERATION(ClueType, (Unlock2, 0, "解锁农业"), (Unlock3, 1, "解锁工业"), (Unlock4, 2, "解锁交通"),
            (Unlock5, 3, "解锁能源"), (Unlock6, 4, "解锁政治"), (Unlock7, 5, "解锁医疗"), (Unlock8, 6, "解锁娱乐"),
            (Unlock9, 7, "解锁文化"), (Unlock10, 8, "解锁科研"), (OwnTenGiant, 9, "拥有10个伟兔"),
            (EnterToEpoch2, 10, "进化到石器时代"), (PlayTenArena, 11, "进行10场竞技场战斗"),
            (EnterToEpoch3, 12, "进化到青铜时代"), (EnterToEpoch4, 13, "进化到封建时代"));
