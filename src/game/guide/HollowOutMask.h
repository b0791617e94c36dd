#pragma once

#include "engine/ui/Graphic.h"

// Covers its rectangle and catches every touch, but for a hole over a target: the hole shows the target and whatever
// lies within it, and lets touches through inside the target's own rectangle. It follows a target that moves or
// changes size, from one frame to the next. A `frame`, when it has one, outlines the hole, so that the hole reads as
// what is shown and not as a bare patch; `padding` opens the drawn hole that much wider than the target.
class HollowOutMask : public Graphic {
public:
    HollowOutMask() { blocksPointer = true; }
    void Fields(FieldList& fields) override;

    // None closes the hole.
    void SetTarget(Ref<Node> target);
    const Ref<Node>& Target() const { return _target; }
    // The hole's corners in the mask's own space; both zero while there is none.
    Vec2 HoleMin() const { return _targetMin; }
    Vec2 HoleMax() const { return _targetMax; }

    bool AcceptsHit(Vec2 local) const override;

protected:
    void LateUpdate() override { Refresh(); }
    void BuildMesh(UiMesh& mesh) override;

private:
    void Refresh();
    void SetHole(Vec2 min, Vec2 max);

    void PlaceFrame() const;

    Ref<Node> _target;
    Vec2 _targetMin{0}, _targetMax{0};
    Ref<Node> frame;
    float padding = 0;
};
