#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

class WarPopup;

// What the payouts of villages and mines share.
namespace WarReward {

// The button of the main screen that a reward's icons fly to.
enum class Destination { Develop, Military };

// The first steps of a payout: the popup hides, the map stops scrolling and taking taps, "Coin" plays, and the
// object's marker leaves the map and `list`. Answers where the marker stood, or the popup's place without one.
Vec3 TakeMarker(WarPopup& popup, std::vector<Ref<Node>>& list, const Ref<Node>& marker);

// Flies `count` copies of `prefab` from `from` to the main screen's button, and at the end pays `pay` and lets the map
// go again. The payment happens once, also when the flight is cut short, the War tab closes or the game quits. The
// icons scatter, or with `hops` they hop.
void Fly(Vec3 from, Destination to, std::string_view prefab, int count, bool hops, Action pay);

} // namespace WarReward
