#pragma once

// Reads the running game's screen as a player would.
//
// A target is node names joined by "/", each at any depth below the one before, among active nodes and ignoring
// "(Clone)". "[n]" after a name picks the n-th match, from 0, in tree order: "UI_Object/btnUpgrade[1]".

#include "engine/scene/Node.h"

#include <stdexcept>
#include <string>
#include <vector>

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text or a control that can be seen.
struct ScreenNode {
    Ref<Node> node;
    std::string path;
    // The part that shows, in pixels from the top left.
    Rect rect;
    // Without markup. A control's is that of the texts on it.
    std::string text;
    bool isControl = false;
    // A tap at its centre reaches it, and it would react.
    bool pressable = false;
    bool overflow = false;
};

std::vector<ScreenNode> ReadScreen();
// Empty when no panel has been on top yet.
std::string TopPanel();

// The active nodes that a target matches, whether or not they are scrolled into view.
std::vector<Node*> FindAll(std::string_view target);
Node& RequireActive(std::string_view target);

bool Shows(std::string_view target);
bool IsPressable(std::string_view target);
// The centre of what shows of it.
Vec2 PointOf(std::string_view target);
// The texts on and below it, joined by blanks.
std::string TextOf(std::string_view target);

std::string PathOf(const Node& node);
// Between pixels from the top left and the engine's screen points.
Vec2 FlipY(Vec2 point);
