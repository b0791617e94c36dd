#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it shows now, a line each: text that overflows, is too small or still has a
// placeholder in it, Chinese in the English game, controls too small to touch, and a guide's ring beside what it points
// at.
std::vector<std::string> AuditScreen();
