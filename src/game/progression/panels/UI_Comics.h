#pragma once

#include "engine/scene/Component.h"

// The root of a comic's template.
class UI_Comics : public Component {};
