#pragma once

#include <string>
#include <vector>

// What is wrong with the screen as it shows now, a line each: text that overflows, is too small, is cut by the edge of
// the screen or still has a placeholder in it, a word in the wrong language or script, controls too small to touch, a
// toast over a control or a popup's title, a guide's ring beside what it points at, war map labels that cover each
// other, the avatar or its level, are cut by the edge of the view, by what lies over the map or, for an uncovered
// marker, by a cloud, stand nearer to another marker than to their own or cover another marker's picture, and uncovered
// war map markers under the tab of the level's frame. Text tagged "Unlocalised", such as a name that a player typed,
// shows as it is in every language.
std::vector<std::string> AuditScreen();
