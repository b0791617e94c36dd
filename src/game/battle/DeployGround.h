#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>
#include <span>
#include <string>

// A soldier on the ground, and the spacing of its kind.
struct Standing {
    Vec3 place{0};
    float spacing = 0;
};

// The ground on which the player may place soldiers: what the drawing strip covers, seen from the battle camera. The
// ground is flat, so that is the four-sided patch between the points under the strip's corners. Heights are ignored.
class DeployGround {
public:
    // The ground under a point of the screen, if the battle camera sees ground there.
    static std::optional<Vec3> GroundAt(Vec2 screenPoint);
    // Empty when a corner of the strip does not look onto the ground.
    static std::optional<DeployGround> Under(const Rect& screenStrip);

    // Its corners, in order around it.
    explicit DeployGround(const std::array<Vec3, 4>& corners);

    bool Contains(Vec3 point) const;
    // The ground less a band of `margin` along its edges; a point where the ground is narrower than twice that.
    DeployGround Inset(float margin) const;
    // The point itself when it is on the ground, else the nearest on its edge, at the point's height.
    Vec3 Nearest(Vec3 point) const;
    // The nearest point to `wish`, half `spacing` inside the ground's edge, where a soldier of that spacing has room
    // among `others`; none when the ground has no such place left.
    std::optional<Vec3> NearestRoom(Vec3 wish, std::span<const Standing> others, float spacing) const;

private:
    std::array<Vec2, 4> corners;
    // Which way they go round.
    float turn = 1;
};

// A drawn line places its soldiers this far apart at least: the placing distance of the kind `id`.
float PlaceSpacing(const std::string& id);
// Whether `point` is as far from `other` as a drawn line's soldiers are from each other.
bool KeepsSpacing(Vec3 point, Vec3 other, float spacing);
// Whether a soldier at `point` whose kind has `spacing` has room among `others`. Each of two soldiers keeps its own
// kind's spacing from the other, so the two stand the wider of their spacings apart.
bool HasRoom(Vec3 point, float spacing, std::span<const Standing> others);
