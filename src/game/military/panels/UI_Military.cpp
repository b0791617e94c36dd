#include "game/military/panels/UI_Military.h"

REGISTER_COMPONENT(UI_Military);
