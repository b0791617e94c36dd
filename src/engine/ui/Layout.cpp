/*
 * Collects the nodes whose layouts have gone stale and rebuilds them in rounds. A change marks the
 * node and the layouts around it; a rebuild then takes the queue, parents first, and goes down
 * through the stale nodes once for widths and once for heights. The stale flag links the two
 * halves: it keeps a layout from queuing its node again, and is cleared only after the heights.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

// One round settles a group of directly nested layouts; those that it resizes further down take the next.
constexpr int maxRounds = 32;

struct LayoutQueue {
    std::vector<Ref<Node>> nodes;
    bool rebuilding = false;
};

int DepthOf(const Node& node)
{
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

template <class Visitor>
void ForEachLayout(const Node& node, Visitor visit)
{
    for (size_t i = 0; i < node.Components().size(); ++i)
        if (auto* layout = dynamic_cast<Layout*>(node.Components()[i].get()))
            visit(*layout);
}

} // namespace

void Layout::Fields(FieldList& fields)
{
    Component::Fields(fields);
    fields.Add("padding", padding.sides);
}

void Layout::Invalidate(Node& node)
{
    if (!node.IsActiveInHierarchy())
        return;
    MarkStale(node);
    // Stops at the first ancestor without an enabled layout. One that is already stale still
    // answers true, so the walk goes on past it.
    for (Node* around = node.Parent(); around && MarkStale(*around);)
        around = around->Parent();
}

// Answers whether the node has a layout.
bool Layout::MarkStale(Node& node)
{
    bool found = false;
    ForEachLayout(node, [&](Layout& layout) {
        found |= layout.IsEnabled();
        if (layout.IsEnabled() && !std::exchange(layout.stale, true))
            Service<LayoutQueue>().nodes.emplace_back(node);
    });
    return found;
}

void Layout::RebuildNow()
{
    LayoutQueue& queue = Service<LayoutQueue>();
    // A call from inside a rebuild returns at once; what it marked is left to the running loop's
    // next round.
    if (std::exchange(queue.rebuilding, true))
        return;
    for (int round = 0; round < maxRounds && !queue.nodes.empty(); ++round) {
        std::vector<Ref<Node>> nodes = std::exchange(queue.nodes, {});
        std::erase_if(nodes, [](const Ref<Node>& node) { return !node.IsAlive(); });
        // A parent's pass also settles its stale children, so their own entries then find nothing
        // to do.
        std::ranges::stable_sort(nodes, {}, [](const Ref<Node>& node) { return DepthOf(*node); });
        for (const Ref<Node>& node : nodes)
            for (Axis axis : {Horizontal, Vertical})
                if (node.IsAlive())
                    Apply(*node, axis);
    }
    queue.rebuilding = false;
}

void Layout::RebuildNow(Node& node)
{
    // Marks without asking whether the node is active, as Invalidate would. The whole queue is
    // then applied, not just this node's part.
    for (const Ref<Layout>& layout : node.GetAllInChildren<Layout>())
        MarkStale(layout->GetNode());
    RebuildNow();
}

// A layout stays stale until it and its children are done, so the resizing that they cause does not queue it again.
void Layout::Apply(Node& node, Axis axis)
{
    bool stale = false;
    ForEachLayout(node, [&](Layout& layout) { stale |= layout.stale; });
    if (!stale)
        return;

    // Every layout on the node sizes it before any places children, so they are placed in the
    // final size.
    for (auto step : {&Layout::SizeSelf, &Layout::PlaceChildren}) {
        ForEachLayout(node, [&](Layout& layout) {
            if (layout.IsEnabled())
                Guarded("layout", [&] { (layout.*step)(axis); });
        });
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Apply(node.Child(i), axis);
    if (axis == Vertical)
        ForEachLayout(node, [](Layout& layout) { layout.stale = false; });
}

float Layout::Room(Axis axis) const
{
    return GetNode().Size()[axis] - padding.Total(axis);
}

void Layout::Place(Node& child, Axis axis, float start, float size) const
{
    Placement placement = child.GetPlacement();
    const float pivot = placement.pivot[axis], fromEdge = padding.Start(axis) + start;
    // Vertical offsets count down from the top edge, hence the minus. With 10 of padding, start
    // 20, size 100 and pivot 0.5, the offset is 30 + 50 = 80 across, or -30 - 50 = -80 down.
    placement.anchorMin[axis] = placement.anchorMax[axis] = axis == Horizontal ? 0 : 1;
    placement.sizeDelta[axis] = size;
    placement.offset[axis] = axis == Horizontal ? fromEdge + size * pivot : -fromEdge - size * (1 - pivot);
    child.SetPlacement(placement);
}
