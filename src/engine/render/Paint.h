#pragma once

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"

ENUMERATION(PaintShape, (Disc, 0), (Square, 1), (Star, 2), (Water, 3));

// What a flat, unlit thing of the 3D world is painted with: a picture, or else a plain shape.
struct Paint {
    // Its owner lists these among its own fields.
    void Fields(FieldList& fields) { FIELDS(color, sprite, shape, soft, hole, additive); }

    Color color;
    Sprite sprite;
    PaintShape shape = PaintShape::Disc;
    // Shares of the way from the middle to the edge: how much fades out, and how much is left empty to make a ring.
    float soft = 0, hole = 0;
    bool additive = false;
};
