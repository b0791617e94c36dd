#pragma once

#include "game/ui/UIBase.h"

// The Army tab. The main screen's bottom bar lies on it while it is in front.
class UI_Military : public UIBase {};
