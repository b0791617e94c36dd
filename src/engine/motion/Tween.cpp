/*
 * Builds tweens out of closures. Each factory that changes something passes Custom a `begin`
 * function, which the motion calls when it starts and which answers a setter for the progress.
 * Property covers whatever has a getter and a setter, and Axis narrows that to one component of a
 * vector. The closures capture by value because they outlive the call, and they may dereference
 * their target because a motion checks that its owners are alive before it shows anything. The
 * functions at the end select running motions by target or id and kill or complete them.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/Tweener.h"
#include "engine/motion/ValueMotion.h"
#include "engine/scene/Node.h"
#include "engine/ui/Markup.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int xAxis = 0, yAxis = 1;

// Exact at both ends.
template <class Value>
Value Mix(Value from, Value to, float progress)
{
    // Progress outside 0 to 1 carries on along the line: from 0 to 10, 1.1 gives 11.
    return from * (1 - progress) + to * progress;
}

template <class Target, class Value, class Get, class Set>
Tween Property(Ref<Target> target, Get get, Set set, Value to, float seconds)
{
    return Tween::Custom(target, seconds, [=] {
        // Read when the tween begins, so a delayed tween starts from wherever the target is by
        // then. std::invoke lets `get` be a method, a data member or a lambda.
        const Value from = std::invoke(get, *target);
        return [=](float progress) { std::invoke(set, *target, Mix(from, to, progress)); };
    });
}

// Leaves the other axes to whoever else moves the node.
template <class Vector>
Tween Axis(Ref<Node> node, Vector (Node::*get)() const, void (Node::*set)(Vector), int axis, float to, float seconds)
{
    const auto getAxis = [=](Node& moved) { return (moved.*get)()[axis]; };
    const auto setAxis = [=](Node& moved, float value) {
        // Read afresh for each update, so a MoveX and a MoveY can run on one node together.
        Vector position = (moved.*get)();
        position[axis] = value;
        (moved.*set)(position);
    };
    return Property(node, getAxis, setAxis, to, seconds);
}

// As a vector, a color can be scaled and added by Mix.
Vec4 Channels(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

Tweener::Motions AllOf(const Ref<const Object>& target)
{
    // Without the test for null, a null target would match the tweens that have none, such as
    // delays.
    return Tweener::Current().Select([&](const Motion& motion) { return target && motion.target == target; });
}

Tweener::Motions AllWithId(const TweenId& id)
{
    // A motion without an id matches nothing, and the number 1 is a different id from the text
    // "1".
    return Tweener::Current().Select([&](const Motion& motion) { return motion.id == id; });
}

} // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds)
{
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, &Node::Position, &Node::SetPosition, xAxis, to, seconds);
}

Tween Tween::MoveY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, &Node::Position, &Node::SetPosition, yAxis, to, seconds);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds)
{
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, xAxis, to, seconds);
}

Tween Tween::MoveLocalY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, yAxis, to, seconds);
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 to, float seconds)
{
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::MoveAnchoredX(Ref<Node> node, float to, float seconds)
{
    return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, xAxis, to, seconds);
}

Tween Tween::MoveAnchoredY(Ref<Node> node, float to, float seconds)
{
    return Axis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, yAxis, to, seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds)
{
    return Property(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Tween::Size(Ref<Node> node, Vec2 to, float seconds)
{
    return Property(node, &Node::Size, &Node::SetSize, to, seconds);
}

Tween Tween::Rotate(Ref<Node> node, Vec3 toDegrees, float seconds)
{
    return Custom(node, seconds, [=] {
        const Quat from = node->LocalRotation(), to = FromEuler(toDegrees);
        // slerp takes the shorter arc: from 0 to 350 degrees it turns 10 degrees back. Use
        // RotateBy for a full turn.
        return [=](float progress) { node->SetLocalRotation(glm::normalize(glm::slerp(from, to, progress))); };
    });
}

Tween Tween::RotateBy(Ref<Node> node, Vec3 degrees, float seconds)
{
    return Custom(node, seconds, [=] {
        const Quat from = node->LocalRotation();
        // The angles are scaled before they become a rotation, so whole turns survive: 720 degrees
        // at progress 0.25 is a half turn. Starting from the same `from` each time keeps rounding
        // errors from adding up.
        return [=](float progress) { node->SetLocalRotation(from * FromEuler(degrees * progress)); };
    });
}

Tween Tween::Fade(Ref<Graphic> graphic, float toAlpha, float seconds)
{
    const auto get = [](Graphic& faded) { return faded.GetColor().a; };
    // An ease that overshoots would otherwise push alpha out of its range.
    const auto set = [](Graphic& faded, float alpha) { faded.SetAlpha(std::clamp(alpha, 0.0f, 1.0f)); };
    return Property(graphic, get, set, toAlpha, seconds);
}

Tween Tween::Fade(Ref<OpacityGroup> group, float toAlpha, float seconds)
{
    const auto set = [](OpacityGroup& faded, float alpha) { faded.alpha = std::clamp(alpha, 0.0f, 1.0f); };
    return Property(group, &OpacityGroup::alpha, set, toAlpha, seconds);
}

Tween Tween::Recolor(Ref<Graphic> graphic, Color to, float seconds)
{
    const auto get = [](Graphic& painted) { return Channels(painted.GetColor()); };
    const auto set = [](Graphic& painted, Vec4 channels) {
        channels = glm::clamp(channels, 0.0f, 1.0f);
        // This writes alpha too, so a Fade on the same graphic at the same time competes with it.
        painted.SetColor({channels.x, channels.y, channels.z, channels.w});
    };
    return Property(graphic, get, set, Channels(to), seconds);
}

Tween Tween::Type(Ref<Text> text, std::string words, float seconds)
{
    return Custom(text, seconds, [=] {
        const int length = VisibleLength(words);
        return [=](float progress) {
            // Of 20 visible characters, progress 0.33 shows 7, as 6.6 is rounded. An ease that
            // dips below 0 shows none.
            const int count = std::max(int(std::lround(progress * float(length))), 0);
            // The full text is set at the end, with any markup that follows the last visible
            // character.
            text->SetText(count >= length ? words : VisiblePrefix(words, count));
        };
    });
}

Tween Tween::Number(const Object* owner, double from, double to, float seconds, std::function<void(double)> set)
{
    // Nothing is read at the start, as both ends are given. The owner serves as the target, so
    // KillAllOf finds the tween under it.
    return Custom(owner, seconds, [=] { return [=](float progress) { set(std::lerp(from, to, double(progress))); }; });
}

Tween Tween::Custom(Ref<const Object> target, float seconds, std::function<Setter()> begin)
{
    // SetTarget also makes the target an owner, which is what ends the tween when the target is
    // destroyed.
    return Tween(Tweener::Current().Start(std::make_shared<ValueMotion>(seconds, std::move(begin)))).SetTarget(target);
}

Tween Tween::Delay(float seconds)
{
    // With no target, it is out of reach of KillAllOf and CompleteAllOf unless one is set.
    return Tween(Tweener::Current().Start(std::make_shared<ValueMotion>(seconds, nullptr)));
}

void Tween::KillAllOf(Ref<const Object> target)
{
    for (const auto& found : AllOf(target))
        found->Kill();
}

void Tween::CompleteAllOf(Ref<const Object> target)
{
    // Unlike a kill, this shows the final values and raises OnComplete.
    for (const auto& found : AllOf(target))
        found->Complete();
}

void Tween::KillById(const TweenId& id)
{
    for (const auto& found : AllWithId(id))
        found->Kill();
}

void Tween::CompleteById(const TweenId& id)
{
    for (const auto& found : AllWithId(id))
        found->Complete();
}

bool Tween::IsTweening(Ref<const Object> target)
{
    // False for a null target, which AllOf never matches.
    return !AllOf(target).empty();
}
