#pragma once

#include "engine/base/Fields.h"

// How one object's model is coloured. In content it is a map of these fields, such as `{team: "#5b9bd9"}`.
struct Material {
    void Fields(FieldList& fields) { FIELDS(team, tint, opacity, flash); }

    // The names are "_Opacity" and "_Flash"; others are ignored.
    void SetFloat(std::string_view name, float value)
    {
        if (name == "_Opacity")
            opacity = value;
        else if (name == "_Flash")
            flash = value;
    }

    // The colour of the parts that the model leaves to its team.
    Color team;
    // Multiplies every colour.
    Color tint;
    float opacity = 1;
    // At 1 it is all white.
    float flash = 0;
};
