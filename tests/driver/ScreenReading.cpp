/*
 * Turns the live node tree into what a player could see, read and press. ReadScreen walks the
 * whole tree, while the functions that take a target start from FindAll. FindAll, RequireActive
 * and TextOf need only active nodes, whereas Shows, IsPressable and PointOf go through FindShowing
 * and need a visible one. Rectangles stay in the engine's screen points until FlipY converts them
 * for the caller.
 */
#include "driver/ScreenReading.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMgr.h"

#include <algorithm>

namespace {

std::string BareName(const Node& node)
{
    return ReplaceAll(node.name, "(Clone)", "");
}

// Visits a node before its children, which gives the tree order that "[n]" counts in. An inactive
// child is skipped with everything below it; the parent itself is not visited.
template <class Visit>
void ForEachActiveBelow(const Node& parent, const Visit& visit)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (Node& child = parent.Child(i); child.IsActive()) {
            visit(child);
            ForEachActiveBelow(child, visit);
        }
    }
}

// A running group at zero alpha hides the node from any height above it. Without a canvas, or with
// nothing left of its rectangle, the node isn't visible either.
bool IsVisible(const Node& node)
{
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Peek<OpacityGroup>(); group && group->IsRunning() && group->alpha <= 0)
            return false;
    return node.GetInParents<Canvas>() && !Canvas::VisibleScreenRect(node).IsEmpty();
}

// Visibility is tested after "[n]" has been applied, so an index also counts matches that are out
// of view.
Node* FindShowing(std::string_view target)
{
    const std::vector<Node*> matches = FindAll(target);
    const auto showing = std::ranges::find_if(matches, [](const Node* node) { return IsVisible(*node); });
    return showing == matches.end() ? nullptr : *showing;
}

Text* ShownText(const Node& node)
{
    Text* text = node.Peek<Text>();
    return text && text->IsRunning() && text->GetColor().a > 0 && !text->GetText().empty() ? text : nullptr;
}

// Doesn't ask IsVisible, so text that is scrolled out of view still counts.
std::string TextsOn(const Node& top)
{
    std::string joined;
    const auto append = [&](const Node& node) {
        if (const Text* text = ShownText(node))
            joined += (joined.empty() ? "" : " ") + text->PlainText();
    };
    append(top);
    ForEachActiveBelow(top, append);
    return joined;
}

bool WouldReactAtCentre(const Node& node)
{
    return Pointer::WouldReact(node, Canvas::VisibleScreenRect(node).Center());
}

} // namespace

std::vector<ScreenNode> ReadScreen()
{
    std::vector<ScreenNode> seen;
    ForEachActiveBelow(World::Current().Roots(), [&](Node& node) {
        Text* text = ShownText(node);
        const bool isControl = node.Peek<Control>() != nullptr;
        if ((!text && !isControl) || !IsVisible(node))
            return;
        const Rect shown = Canvas::VisibleScreenRect(node);
        // The flip swaps the vertical edges, so the top comes from max.y: on a screen 1334 high,
        // 100 to 300 becomes 1034 to 1234.
        seen.push_back({.node = node,
                        .path = PathOf(node),
                        .rect = {FlipY({shown.min.x, shown.max.y}), FlipY({shown.max.x, shown.min.y})},
                        .text = text ? text->PlainText() : TextsOn(node),
                        .isControl = isControl,
                        .pressable = isControl && WouldReactAtCentre(node),
                        .overflow = text && text->Overflows()});
    });
    return seen;
}

std::string TopPanel()
{
    return UIMgr::Exists() && UIMgr::Instance().TopUI ? UIMgr::Instance().TopUI->Identity() : std::string();
}

std::vector<Node*> FindAll(std::string_view target)
{
    std::vector<Node*> matches{&World::Current().Roots()};
    for (std::string_view name : Split(target, '/')) {
        std::optional<size_t> index;
        // For "btnUpgrade[1]" the bracket is at 10, so the index is 1 and the name shrinks to
        // "btnUpgrade".
        if (const size_t open = name.rfind('['); open != name.npos && name.ends_with(']')) {
            index = ParseNumber<size_t>(name.substr(open + 1, name.size() - open - 2));
            if (!index)
                throw DriverError(fmt::format("\"{}\" has no number between its brackets", name));
            name = name.substr(0, open);
        }
        const std::string wanted = ReplaceAll(name, "(Clone)", "");
        std::vector<Node*> below;
        for (const Node* above : matches)
            ForEachActiveBelow(*above, [&](Node& node) {
                // When one match lies inside another, both reach the same nodes; a repeat would
                // shift the count for "[n]".
                if (BareName(node) == wanted && std::ranges::find(below, &node) == below.end())
                    below.push_back(&node);
            });
        // The index counts across the matches below all parents together, and one past the end
        // leaves nothing for later names to match.
        if (index)
            below = *index < below.size() ? std::vector{below[*index]} : std::vector<Node*>();
        matches = std::move(below);
    }
    return matches;
}

Node& RequireActive(std::string_view target)
{
    const std::vector<Node*> matches = FindAll(target);
    if (matches.empty())
        throw DriverError(fmt::format("{} does not show", target));
    return *matches.front();
}

bool Shows(std::string_view target)
{
    return FindShowing(target) != nullptr;
}

bool IsPressable(std::string_view target)
{
    const Node* node = FindShowing(target);
    return node && WouldReactAtCentre(*node);
}

Vec2 PointOf(std::string_view target)
{
    const Node* node = FindShowing(target);
    if (!node)
        throw DriverError(fmt::format("{} does not show", target));
    return FlipY(Canvas::VisibleScreenRect(*node).Center());
}

std::string TextOf(std::string_view target)
{
    return TextsOn(RequireActive(target));
}

std::string PathOf(const Node& node)
{
    return ReplaceAll(node.Path(), "(Clone)", "");
}

// Its own inverse, so one function serves both directions.
Vec2 FlipY(Vec2 point)
{
    return {point.x, Screen::Height() - point.y};
}
