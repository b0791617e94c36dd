#pragma once

#include "engine/base/Enumeration.h"

// "In" starts gently and "Out" arrives gently. Back and Elastic overshoot.
ENUMERATION(Ease, (Linear, 0), (InSine, 1), (OutSine, 2), (InOutSine, 3), (InQuad, 4), (OutQuad, 5), (InOutQuad, 6),
            (InCubic, 7), (OutCubic, 8), (InOutCubic, 9), (InBack, 10), (OutBack, 11), (InOutBack, 12), (InElastic, 13),
            (OutElastic, 14), (InOutElastic, 15), (InBounce, 16), (OutBounce, 17), (InOutBounce, 18));

// How far a motion has come after this fraction of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float fraction);
