#include "engine/physics/Steering.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Angles are in radians, times in seconds.
constexpr float widestDetour = 2.6f, smallDetour = 0.35f, detourRate = 7;
constexpr float sideMemory = 0.4f, patience = 0.5f, waitTime = 0.5f;
// Covering less than this share of what its speed allows is getting nowhere.
constexpr float leastHeadway = 0.2f;
// A destination that jumps this far is a new errand.
constexpr float newErrand = 2;
constexpr float elbowRoom = 0.04f, squeeze = 0.88f;
// In a press, it takes about this long to pick up speed or to change direction.
constexpr float pressInertia = 0.12f;
// Overlaps melt away at this rate, no faster than `fastestPush`; the slightest are let be.
constexpr float pushRate = 12, fastestPush = 4, slightOverlap = 0.005f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

bool AreOpposed(const Walker& a, const Walker& b)
{
    return glm::dot(a.wish, b.wish) < -0.5f;
}

// Its target is not in its way, and nor is anyone beside or behind that.
bool MustGoRound(const Walker& walker, const Walker& other)
{
    const bool slower = other.speed < walker.speed * 0.7f;
    return (slower || AreOpposed(walker, other)) && glm::distance(other.position, walker.destination) > other.radius &&
           glm::distance(other.position, walker.position) < walker.distanceLeft - walker.radius;
}

bool LiesAhead(const Walker& walker, const Walker& other)
{
    const Vec2 offset = other.position - walker.position;
    return glm::dot(walker.wish, offset) > 0 &&
           std::abs(Cross(walker.wish, offset)) < walker.radius + other.radius + elbowRoom;
}

// The directions in which a walker would run into someone, as angles from its wish.
class BlockedArcs {
public:
    BlockedArcs(const Walker& walker, Steering::Neighbours neighbours)
    {
        for (const Walker* other : neighbours) {
            if (count == arcs.size() || !MustGoRound(walker, *other))
                continue;
            const Vec2 offset = other->position - walker.position;
            const float reach = walker.radius + other->radius + elbowRoom;
            arcs[count++] = {std::atan2(Cross(walker.wish, offset), glm::dot(walker.wish, offset)),
                             std::asin(reach / std::max(glm::length(offset), reach))};
        }
    }

    // How far it must turn to this side to have a free way. Beyond `widestDetour` there is none.
    float FirstGap(float side) const
    {
        float turn = 0;
        for (bool moved = true; moved && turn <= widestDetour;) {
            moved = false;
            for (const Arc& arc : std::span(arcs.data(), count)) {
                const float middle = arc.middle * side;
                if (middle - arc.half < turn && turn < middle + arc.half) {
                    turn = middle + arc.half;
                    moved = true;
                }
            }
        }
        return turn;
    }

private:
    struct Arc {
        float middle, half;
    };

    std::array<Arc, 48> arcs;
    size_t count = 0;
};

// Of two who go the same way the one in front may squeeze past, or they would block each other in every doorway.
bool HasRightOfWay(const Walker& walker, const Walker& other)
{
    return !other.IsStanding() && !AreOpposed(walker, other) &&
           glm::dot(other.position - walker.position, walker.wish + other.wish) < 0;
}

// Takes from a step whatever would carry the walker into someone.
Vec2 KeepClear(const Walker& walker, Steering::Neighbours neighbours, Vec2 step, float delta)
{
    constexpr int passes = 3;
    const float stride = glm::length(step);
    for (int pass = 0; pass <= passes; ++pass) {
        bool changed = false;
        for (const Walker* other : neighbours) {
            const Vec2 offset = other->position - walker.position;
            const float reach = walker.radius + other->radius, squared = glm::dot(offset, offset);
            if (squared == 0 || squared > (reach + stride) * (reach + stride))
                continue;
            const float room = HasRightOfWay(walker, *other) ? reach * squeeze : reach;
            const float distance = std::sqrt(squared);
            const Vec2 towards = offset / distance;
            const float retreat = std::max(glm::dot(other->velocity, towards), 0.0f) * delta;
            const float excess = glm::dot(step, towards) - std::max(distance - room + retreat, 0.0f);
            if (excess <= stride * 0.01f)
                continue;
            // It is wedged: each one that it slides along leads into another.
            if (pass == passes)
                return excess > stride * 0.1f ? Vec2(0) : step;
            step -= towards * excess;
            changed = true;
        }
        if (!changed)
            break;
    }
    return step;
}

Vec2 PushFromOverlaps(const Walker& walker, Steering::Neighbours neighbours, float delta)
{
    Vec2 push(0);
    for (const Walker* other : neighbours) {
        const Vec2 away = walker.position - other->position;
        const float reach = walker.radius + other->radius - slightOverlap;
        if (glm::dot(away, away) >= reach * reach)
            continue;
        // Walkers lie in one list, so two on the same spot can tell by their places in it who goes which way.
        const float distance = glm::length(away), place = float(&walker - other);
        const Vec2 direction =
            distance > 0 ? away / distance : Vec2(std::cos(place), std::sin(std::abs(place))) * glm::sign(place);
        const float share = other->pushable ? other->radius / (walker.radius + other->radius) : 1;
        push += direction * (reach - distance) * share;
    }
    push *= std::min(pushRate * delta, 0.5f);
    const float length = glm::length(push), limit = fastestPush * delta;
    return length > limit ? push * (limit / length) : push;
}

} // namespace

void Steering::Prepare(Walker& walker, float delta)
{
    if (walker.IsStanding()) {
        *this = {};
        milestone = walker.position;
        return;
    }
    if (glm::distance(std::exchange(destination, walker.destination), walker.destination) > newErrand)
        waitLeft = 0;

    sinceMilestone += delta;
    if (waitLeft > 0 || glm::distance(milestone, walker.position) > walker.speed * patience * leastHeadway) {
        milestone = walker.position;
        sinceMilestone = 0;
    } else if (sinceMilestone > patience) {
        StartWaiting();
    }
    if (waitLeft > 0) {
        waitLeft -= delta;
        walker.speed = 0;
    }
}

void Steering::StartWaiting()
{
    waitLeft = waitTime;
    side = -side;
    detour = 0;
}

Vec2 Steering::Step(const Walker& walker, Neighbours neighbours, Neighbours close, float delta)
{
    const Vec2 push = PushFromOverlaps(walker, close, delta);
    if (walker.IsStanding())
        return push;

    const float limit = detourRate * delta;
    detour += std::clamp(ChooseDetour(walker, neighbours, delta) - detour, -limit, limit);
    const Vec2 heading = walker.wish * std::cos(detour) + Vec2(-walker.wish.y, walker.wish.x) * std::sin(detour);
    const Vec2 stride = heading * std::min(walker.speed * delta, walker.distanceLeft);
    const Vec2 step = KeepClear(walker, close, stride, delta) + push;

    pressedFor = step != stride ? pressInertia * 2 : pressedFor - delta;
    if (pressedFor <= 0)
        return step;
    return KeepClear(walker, close, glm::mix(walker.velocity * delta, step, delta / (delta + pressInertia)), delta);
}

bool Steering::Presses(const Walker& walker, Neighbours close, Vec2 step, float delta)
{
    return KeepClear(walker, close, step, delta) != step;
}

float Steering::ChooseDetour(const Walker& walker, Neighbours neighbours, float delta)
{
    const auto blocks = [&](const Walker* other) { return LiesAhead(walker, *other) && MustGoRound(walker, *other); };
    if (std::ranges::none_of(neighbours, blocks)) {
        clearFor += delta;
        if (clearFor > sideMemory)
            side = 0;
        return 0;
    }
    clearFor = 0;

    const BlockedArcs arcs(walker, neighbours);
    if (side == 0)
        side = arcs.FirstGap(1) <= arcs.FirstGap(-1) ? 1 : -1;
    const float turn = arcs.FirstGap(side), otherTurn = arcs.FirstGap(-side);
    if (otherTurn < smallDetour && otherTurn + smallDetour < turn) {
        side = -side;
        return otherTurn * side;
    }
    // Hemmed in on its side, it closes up, and tries the other after waiting.
    return turn <= widestDetour ? turn * side : 0;
}
