#pragma once

#include "engine/ui/Graphic.h"

// Draws darkened copies of an image behind it: all around it for an outline, or one to the side for a shadow. The
// colour multiplies the picture's, so it can only darken. Text has an outline of its own.
class Outline : public MeshEffect {
public:
    void Fields(FieldList& fields) override;
    void ModifyMesh(UiMesh& mesh) override;

    void SetColor(Color value);

private:
    Color color{0, 0, 0, 1};
    // With a width of 0 there is a single copy.
    float width = 0;
    Vec2 offset{0};
};
