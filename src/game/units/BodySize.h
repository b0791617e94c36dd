#pragma once

#include "engine/scene/Component.h"

// How far a unit's body extends, so that a large one is reached at its edge.
class ISoldierBodySize : public Component {
public:
    // From the centre to the edge, towards a point.
    virtual float GetBodyDistance(Vec3 refPosition) const = 0;
    // The most that this can be.
    virtual float LargestBodyDistance() const = 0;
};

class ICircleBodySize final : public ISoldierBodySize {
public:
    void Fields(FieldList& fields) override;
    float GetBodyDistance(Vec3) const override { return radius; }
    float LargestBodyDistance() const override { return radius; }

    float radius = 0;
};

class IRectBodySize final : public ISoldierBodySize {
public:
    void Fields(FieldList& fields) override;
    float GetBodyDistance(Vec3 refPosition) const override;
    float LargestBodyDistance() const override { return glm::length(WH_Size) / 2; }

    // Width and length.
    Vec2 WH_Size{0};
};
