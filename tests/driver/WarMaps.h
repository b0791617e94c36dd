#pragma once

#include <string>

class MapText;

// An empty area that can be entered beside the highest object whose marker carries words (a camp's level, a village's
// reward, a miracle's name or a carrot's countdown): where the avatar stands among the most words and farthest from
// where the map opens. "1-2" on a map without such an object.
std::string AmongTheHighest(const MapText& map);
// Edits the records as for a level at its start, every object of its map still there and every area uncovered, with
// the avatar on `area`; the map is built afresh when the War tab next shows it.
void UncoverLevel(int level, const std::string& area);
// Edits the records as for a level that a player opens for the first time: the avatar on "1-2", and every area under
// its cloud but those that the avatar sees from there.
void StartLevel(int level);
