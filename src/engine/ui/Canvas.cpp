/*
 * Converts between canvas units, world units and screen pixels, and finds the graphic under a
 * point. The conversions rest on PixelsPerUnit and put the world's origin at the centre of the
 * screen. OnEnable and OnDisable keep the list of running canvases, whose last entry is the
 * current one that FitToScreen and HitTest work on.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPolygon.h"

REGISTER_COMPONENT(Canvas);

namespace {

struct RunningCanvases {
    std::vector<Ref<Canvas>> list;
};

Vec2 ScreenCenter()
{
    return Vec2(Screen::Size()) / 2.0f;
}

float PixelsPerWorldUnit()
{
    return Canvas::PixelsPerUnit() / Canvas::worldScale;
}

} // namespace

void Canvas::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(barColor, background);
}

// The canvas enabled last is current; when it is disabled, the one before it takes over again.
Ref<Canvas> Canvas::Current()
{
    const auto& running = Service<RunningCanvases>().list;
    return running.empty() ? nullptr : running.back();
}

void Canvas::FitToScreen()
{
    Service<GlyphAtlas>().FollowScale(PixelsPerUnit());
    if (const Ref<Canvas> canvas = Current())
        canvas->Fit();
}

void Canvas::OnEnable()
{
    Service<RunningCanvases>().list.emplace_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Service<RunningCanvases>().list, this);
}

void Canvas::Fit()
{
    GetNode().SetPlacement({.sizeDelta = Size(), .scale = Vec3(worldScale)});
}

// The width is fixed and the height grows on taller screens: for a design of 1000 by 1600, a
// screen of 500 by 1000 gives 1000 by 2000.
Vec2 Canvas::Size()
{
    return {designSize.x, std::max(designSize.y, designSize.x * Screen::Height() / Screen::Width())};
}

// The smaller scale lets the whole design fit.
float Canvas::PixelsPerUnit()
{
    const Vec2 scales = Vec2(Screen::Size()) / designSize;
    return std::min(scales.x, scales.y);
}

Rect Canvas::Viewport()
{
    const Vec2 screen = Screen::Size();
    // Only a screen wider than the design leaves bars: 1600 by 1600 pixels for a design of 1000 by
    // 1600 gives 300 on each side. Rounding puts their edges on whole pixels.
    const float bar = std::round((screen.x - designSize.x * PixelsPerUnit()) / 2);
    return {{bar, 0}, {screen.x - bar, screen.y}};
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint)
{
    return {(screenPoint - ScreenCenter()) / PixelsPerWorldUnit(), 0};
}

Vec2 Canvas::WorldToScreen(Vec3 world)
{
    return Vec2(world) * PixelsPerWorldUnit() + ScreenCenter();
}

glm::mat3x2 Canvas::ScreenTransform(const Node& node)
{
    const Mat4& world = node.WorldMatrix();
    const float scale = PixelsPerWorldUnit();
    // The columns are the node's x axis, y axis and origin. The axes are directions, so only the
    // origin is moved by the screen's centre.
    return {Vec2(world[0]) * scale, Vec2(world[1]) * scale, Vec2(world[3]) * scale + ScreenCenter()};
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint)
{
    const glm::mat3x2 transform = ScreenTransform(node);
    const glm::mat2 axes(transform[0], transform[1]);
    // A node scaled to 0 on an axis has no inverse. The test also turns away infinite and NaN
    // determinants.
    if (!std::isnormal(glm::determinant(axes)))
        return std::nullopt;
    return glm::inverse(axes) * (screenPoint - transform[2]);
}

Rect Canvas::ScreenRect(const Node& node)
{
    return BoundsAfter(ScreenTransform(node), node.LocalRect());
}

Rect Canvas::VisibleScreenRect(const Node& node)
{
    Rect rect = ScreenRect(node).Intersection(Viewport());
    // Starts at the parent, so a Clip on the node itself does not cut its own rectangle.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (const Clip* clip = above->Peek<Clip>(); clip && clip->IsEnabled())
            rect = rect.Intersection(ScreenRect(*above));
    return rect;
}

Ref<Graphic> Canvas::HitTest(Vec2 screenPoint)
{
    const Ref<Canvas> canvas = Current();
    if (!canvas)
        return nullptr;
    const DrawList& list = canvas->Graphics();
    // Backwards, so that of overlapping graphics the one latest in the list is hit.
    for (auto item = list.Items().rbegin(); item != list.Items().rend(); ++item) {
        Graphic& graphic = *item->graphic;
        const DrawList::Scope& scope = list.ScopeOf(*item);
        if (!graphic.blocksPointer || !scope.blocksPointer || !scope.clip.Contains(screenPoint))
            continue;
        const Rect rect = graphic.GetNode().LocalRect();
        const auto local = ScreenToLocal(graphic.GetNode(), screenPoint);
        // Tested in the node's own space, so a rotated graphic is hit by its true rectangle and
        // not by the upright box around it.
        if (local && !rect.IsEmpty() && rect.Contains(*local) && graphic.AcceptsHit(*local))
            return graphic;
    }
    return nullptr;
}

const DrawList& Canvas::Graphics()
{
    // Refreshed on each request, so callers see the tree as it is now.
    graphics.Refresh(GetNode());
    return graphics;
}
