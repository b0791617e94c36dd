/*
 * Keeps the labels of map markers readable by moving them to a layer of their own and placing them
 * there together. Follow hands a label over, remembering where it sat relative to its marker's
 * foot, and makes sure that the layer has a MapLabels. LateUpdate then gathers the visible labels,
 * describes the ground to avoid, asks PlaceLabels for places and writes back positions and
 * opacity. Rectangles and points meant for PlaceLabels are first brought into the layer's space.
 */
#include "game/warmap/panels/MarkerLabel.h"

#include "engine/scene/Node.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/warmap/AreaGrid.h"
#include "game/warmap/LabelPlacement.h"
#include "game/warmap/WarManager.h"
#include "game/warmap/panels/UI_Player.h"
#include "game/warmap/panels/UI_War.h"
#include <limits>
#include <map>

REGISTER_COMPONENT(MarkerLabel);
REGISTER_COMPONENT(MapLabels);

namespace {

Vec2 FootOf(const Node& marker)
{
    // The lower edge of the marker's rectangle at its local x of 0, in the marker's own space.
    return {0, marker.LocalRect().min.y};
}

Vec2 Flat(Vec3 point)
{
    return {point.x, point.y};
}

} // namespace

void MarkerLabel::Follow(Node& owner, Node& layer)
{
    marker = &owner;
    Node& label = GetNode();
    // Has to be measured before the label gets its new parent. With the foot at (0, -20) and the
    // label's pivot at (0, -32) in the marker's space, the offset is (0, -12).
    const Vec3 pivot = label.ToWorld({0, 0, 0});
    offset = Flat(owner.ToLocal(pivot).value_or(Vec3(0))) - FootOf(owner);
    label.SetParent(&layer, Keep::World);
    // Many labels may share a layer; the first one adds the component and the later ones find it.
    layer.GetOrAdd<MapLabels>();
}

void MapLabels::LateUpdate()
{
    Node& layer = GetNode();
    const WarManager& war = WarManager::Instance();
    const Ref<UI_War> panel = war.Panel();
    // Starts as an unbounded view, so without a panel no label is dropped for lying outside it.
    LabelGround ground{.view = {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())}};
    if (panel) {
        ground.view = panel->scrollrect->Viewport().RectIn(layer);
        ground.above = panel->OverMap(layer);
    }
    // Keeps the measured pictures by marker, so that a label's request below can reuse its own
    // marker's rectangle.
    std::map<const Node*, Rect> pictures;
    for (const Ref<Node>& marker : war.Markers())
        if (marker->IsActiveInHierarchy())
            ground.pictures.push_back(pictures[marker.Get()] = PictureOf(*marker, layer));

    const auto cover = [&war](const Node& marker) {
        // The area is read from the name of the marker's parent. A marker without a parent, or
        // with one whose name is no area key, counts as free of clouds.
        const auto area = AreaKey::Parse(marker.Parent() ? marker.Parent()->name : "");
        return area ? war.CloudCover(area->row, area->column) : 0.f;
    };
    std::vector<MarkerLabel*> labels;
    std::vector<LabelRequest> requests;
    for (const Ref<Node>& child : layer.Children()) {
        MarkerLabel* label = child->Peek<MarkerLabel>();
        if (!label)
            continue;
        // Since Follow the label is no longer a child of its marker and would not go away with it,
        // so it is removed here.
        if (!label->marker) {
            child->Destroy();
            continue;
        }
        if (!child->IsActive() || !label->marker->IsActiveInHierarchy())
            continue;
        const Node& marker = *label->marker;
        // A label shows while the foot of its marker does, clear of what lies over the map, and then whole where it
        // finds a place. It lies over the clouds, so it shows as the cloud of its marker's area goes, and not under it.
        child->GetOrAdd<OpacityGroup>().alpha = 0;
        const Vec2 foot = Flat(layer.ToLocal(marker.ToWorld({FootOf(marker), 0})).value_or(Vec3(0)));
        // A label dropped here makes no request and so takes no room from the others; it keeps the
        // opacity of 0 set above.
        if (cover(marker) >= 1 || !ground.view.Contains(foot) ||
            std::ranges::any_of(ground.above, [&](const Rect& over) { return over.Contains(foot); }))
            continue;
        const Vec2 size = child->Size(), pivot = child->GetPlacement().pivot;
        const Vec2 at = Flat(layer.ToLocal(marker.ToWorld({FootOf(marker) + label->offset, 0})).value_or(Vec3(0)));
        const auto picture = pictures.find(&marker);
        labels.push_back(label);
        // The preferred place is given as the label's centre. A pivot of (0.5, 1) at (100, 50)
        // with size (80, 20) gives (100, 40). Labels and requests grow together, so one index
        // serves both.
        requests.push_back({.size = size,
                            .subject = picture != pictures.end() ? picture->second : PictureOf(marker, layer),
                            .preferred = at + (0.5f - pivot) * size});
    }
    if (labels.empty())
        return;

    // The player's picture and, when shown, its "Frame" node are kept free of labels.
    if (war.Player) {
        const Node& avatar = war.Player->GetNode();
        ground.keepClear.push_back(avatar.RectIn(layer));
        if (const Ref<Node> level = avatar.Find("Frame"); level && level->IsActiveInHierarchy())
            ground.keepClear.push_back(level->RectIn(layer));
    }

    const std::vector<std::optional<Rect>> placed = PlaceLabels(requests, ground, war.GetWarConfig().labels);
    for (size_t i = 0; i < labels.size(); ++i) {
        // No place was found, so the label stays invisible for this frame.
        if (!placed[i])
            continue;
        Node& label = labels[i]->GetNode();
        // Turns the placed rectangle back into a pivot position: a lower corner of (60, 30), size
        // (80, 20) and pivot (0.5, 1) give (100, 50).
        const Vec2 pivotAt = placed[i]->min + label.GetPlacement().pivot * placed[i]->Size();
        label.SetLocalPosition({pivotAt, 0});
        // Fades against the cloud: a cover of 0.25 gives an opacity of 0.75.
        label.Get<OpacityGroup>()->alpha = 1 - cover(*labels[i]->marker);
    }
}

Rect PictureOf(const Node& marker, const Node& space)
{
    const Rect drawn = DrawnRectIn(marker, space);
    // A marker that draws nothing still gets an area, that of its own rectangle.
    return drawn.IsEmpty() ? marker.RectIn(space) : drawn;
}
