#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <span>

class Camera;

// Where the camera, turned as it is, sees every one of `points` inside `window` (0 to 1 across the view, y up), as near
// as it may come without going lower than `lowest`. Room that the points leave above and below them is shared by
// `rise`: none of it below them at 0, half at 0.5. Points that cannot all fit from the highest place it tries are
// centred in the window.
Vec3 FramePoints(const Camera& camera, std::span<const Vec3> points, Rect window, float lowest, float rise = 0.5f);

// The part of a screen that leaves the field in view: below every node of `top` and above every node of `bottom` that
// shows, `margin` canvas units inside them and inside the screen's sides.
class FieldWindow : public Component {
public:
    void Fields(FieldList& fields) override;

    // From 0 to 1 across the view, y up.
    Rect ViewportRect() const;

    std::vector<Ref<Node>> top, bottom;
    float margin = 12;
};
