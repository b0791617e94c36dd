#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it shows now, a line each: text that overflows, is too small or still has a
// placeholder in it, Chinese in the English game, controls too small to touch, and war map labels that cover each
// other, the avatar or its level, or are cut by the edge of the view.
std::vector<std::string> AuditScreen();
