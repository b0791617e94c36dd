#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"

// The root of the interface. It keeps its node centred on the world's origin and fitted to the screen: a taller screen
// gives it more height, a wider one gets side bars. Screen points are pixels from the bottom left corner.
class Canvas : public Component {
public:
    static constexpr Vec2 designSize{750, 1334};
    // World units in one canvas unit.
    static constexpr float worldScale = 10 / designSize.y;

    void Fields(FieldList& fields) override;

    // The one that is drawn and hit: of the running canvases, the last to be enabled. Empty when there is none.
    static Ref<Canvas> Current();
    static void FitToScreen();

    // These depend on the screen alone, and need no canvas.
    static Vec2 Size();
    static float PixelsPerUnit();
    // The part of the screen between the side bars.
    static Rect Viewport();
    static Vec3 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec3 world);

    // From a node's own plane to the screen. Depth plays no part.
    static glm::mat3x2 ScreenTransform(const Node& node);
    // None when the node is flattened to a line or a point.
    static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
    // The upright rectangle around a node.
    static Rect ScreenRect(const Node& node);
    // What the clips above it and the side bars leave of that, which may be empty.
    static Rect VisibleScreenRect(const Node& node);

    // The top-most graphic that catches the pointer at this point, if any.
    static Ref<Graphic> HitTest(Vec2 screenPoint);

    const DrawList& Graphics();

    Color barColor{0, 0, 0, 1};
    // Shows wherever nothing is drawn.
    Color background{0, 0, 0, 1};

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();

    DrawList graphics;
};
