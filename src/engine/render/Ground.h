#pragma once

#include "engine/render/Visual.h"
#include "engine/render/model/Model.h"

// A level field about its node, of uneven facets whose colours drift in broad patches.
class Ground : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

private:
    Model Build() const;
    Color ColorAt(Vec2 point) const;

    Vec2 size{200};
    // The patches run through these in order.
    std::vector<Color> colors;
    // The widths of a facet and of a patch, and how much one facet's brightness differs from the next.
    float facet = 3, patch = 11, speckle = 0.018f;
    int seed = 1;
    ModelHandle model;
};
