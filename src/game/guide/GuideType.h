#pragma once

#include "engine/base/Enumeration.h"

// The guides in the order in which they come. Max means that the tutorial is over.
ENUMERATION(GuideType, (Guide1, 0, "打开游戏的引导"), (Guide2, 1, "科研引导"), (Guide3, 2, "推图引导"),
            (Guide4, 3, "军事引导"), (Guide5, 4, "倍率引导"), (Guide6, 5, "每日任务引导"), (Guide7, 6, "时代任务引导"),
            (Guide8, 7, "双倍收益引导"), (Guide8_1, 8, "伟人引导"), (Guide9, 9, "变革引导"),
            (Guide10, 10, "竞技场引导"), (Max, 11));
