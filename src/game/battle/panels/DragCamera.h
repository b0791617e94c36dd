#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Pans the battle's camera against a drag, at the same speed on a screen of any width.
class DragCamera : public Component {
public:
    void Fields(FieldList& fields) override;
    void Pan(Vec2 pixels) const;

private:
    float DragScale = 5;
};
