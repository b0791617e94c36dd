#pragma once

#include "driver/Driver.h"
#include "game/guide/GuideType.h"

class GuidePanel;

// The guide's panel that is open, or none.
GuidePanel* OpenGuide();
// Whether the open guide shows its ring, or a hint that waits to be read.
bool GuideAsks();
// Waits until the open guide asks for a press, then taps where it points: the ring's middle, or, while a hint only
// waits to be read, the middle of the screen. Answers the path of what took the press.
std::string FollowGuide(Driver& game, double atMostSeconds = 30);
// Whether the open guide's finger slides with no ring: it asks for a drag along the finger's way.
bool GuideAsksToSlide();
// Drags where the finger slides, moved up or down by `shift` canvas units.
void SlideWithTheFinger(Driver& game, float shift = 0);
// Makes the battle guide due: the fourth industry has just opened the war map.
void PrepareBattleGuide();
// For a prepared save: `guide` is due and its condition reached, the first `industries` industries are unlocked, and
// carrots abound.
void DueFor(GuideType guide, int industries);
// Follows the open guide, if one opens within a moment, until it closes.
void FinishGuide(Driver& game);
// Whether the open guide's mask shows a hole to tap through, with no ring up.
bool GuideOpensHole();
// Waits until the open guide shows its ring, a hint to read or a hole, and taps there. Answers the path of what took
// the press.
std::string FollowGuideOrHole(Driver& game, double atMostSeconds = 30);
