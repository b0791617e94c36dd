#include "game/warmap/panels/UI_War.h"

REGISTER_COMPONENT(UI_War);
