#include "game/cards/panels/UI_Card.h"

REGISTER_COMPONENT(UI_Card);
