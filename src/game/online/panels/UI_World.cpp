#include "game/online/panels/UI_World.h"

REGISTER_COMPONENT(UI_World);
