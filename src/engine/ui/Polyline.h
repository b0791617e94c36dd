#pragma once

#include "engine/ui/Graphic.h"

// A line of even width, with soft edges, through points in its node's own space.
class Polyline : public Graphic {
public:
    void Fields(FieldList& fields) override;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { Change(points, value); }
    void SetWidth(float value) { Change(width, value); }

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    std::vector<Vec2> points;
    float width = 4;
};
