#pragma once

#include "engine/ui/Graphic.h"

// Multiplies a graphic's colours by a blend from top to bottom. A text's outline keeps its colour.
class Gradient : public MeshEffect {
public:
    void Fields(FieldList& fields) override;
    void ModifyMesh(UiMesh& mesh) override;

    void SetColors(Color top, Color bottom);

private:
    Color colorTop, colorBottom;
    // Runs through each letter of a text, and not once through the whole.
    bool perLetter = false;
};
