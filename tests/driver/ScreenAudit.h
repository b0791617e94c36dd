#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it shows now, a line each: text that overflows, is too small or still has a
// placeholder in it, Chinese in the English game, and controls too small to touch.
std::vector<std::string> AuditScreen();
