#pragma once

#include "engine/ui/UiMesh.h"

#include <array>
#include <span>

// The upright rectangles around some corners, and around a rectangle that is moved, scaled and turned.
Rect BoundsOf(std::span<const UiVertex> corners);
Rect BoundsAfter(const glm::mat3x2& transform, const Rect& rect);

// What is left of a quad after straight cuts, with its picture and colours still in place.
class UiPolygon {
public:
    explicit UiPolygon(std::span<const UiVertex, 4> corners);

    // Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void Crop(const Rect& rect);

    std::span<const UiVertex> Corners() const { return {corners.data(), count}; }
    void AddTo(UiMesh& mesh, const std::shared_ptr<Texture>& texture) const;

private:
    std::array<UiVertex, 12> corners;
    size_t count = 4;
};
