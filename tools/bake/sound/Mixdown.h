#pragma once

#include "bake/sound/Signal.h"

struct Score;

// Renders a score to its channels: one for an effect, two for music. The result never reaches full scale.
std::vector<Samples> MixDown(const Score& score);
