#pragma once

#include "engine/base/Event.h"

#include <string>

class Engine;

// Opens a window and the sound device, calls `begin`, and runs frames until the player or the game quits. `icon` is
// the resource path of a picture. Throws, with a message for the player, when that cannot be done or the game fails.
void RunInWindow(Engine& engine, const std::string& title, std::string_view icon, const Action& begin);
