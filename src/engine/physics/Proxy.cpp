/*
 * Keeps a collider's world shape, body and contact listeners at hand, and works them out again
 * only when something they are compared by has changed. Refresh brings the shape up to date first,
 * then the body, then the listeners, which depend on the body. Tell passes a contact on to those
 * listeners, and NearsBounds rules out rays before the costlier cast.
 */
#include "engine/physics/Proxy.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void Proxy::RefreshShape()
{
    // The shape depends on the node's placement and on the collider's own settings, so a change in
    // either number makes it stale.
    const std::pair version(collider->GetNode().PlacementVersion(), collider->shapeVersion);
    if (shapedAt != version) {
        shapedAt = version;
        shape = collider->WorldShape();
        extent = shape.Extent();
        origin = collider->GetNode().Position();
    }
}

bool Proxy::NearsBounds(const Ray& ray, float length) const
{
    // Rays that pass this close to the bounds are tested against the shape.
    constexpr float margin = 0.01f;
    // The stretch of the ray that lies within the bounds on all axes looked at so far. Once it is
    // empty, the ray misses.
    float enter = 0, leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = extent[axis] + margin, offset = shape.center[axis] - ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray that runs level with this pair of faces never crosses them: it is between them all
        // along or not at all. This also avoids dividing by zero.
        if (direction == 0) {
            if (std::abs(offset) > reach)
                return false;
            continue;
        }
        // With a reach of 1 and an offset of 5, a direction of 1 enters at 4 and leaves at 6. A
        // negative direction swaps the two, hence the min and max below.
        const float near = (offset - reach) / direction, far = (offset + reach) / direction;
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave)
            return false;
    }
    return true;
}

void Proxy::Refresh()
{
    RefreshShape();
    const Node& node = collider->GetNode();
    if (parent != node.Parent() || componentCount != node.Components().size()) {
        parent = node.Parent();
        componentCount = node.Components().size();
        body = node.GetInParents<Body>();
        FindListeners();
    }
}

void Proxy::FindListeners()
{
    const auto addFrom = [this](const Node& node) {
        for (const auto& component : node.Components())
            if (auto* listener = dynamic_cast<ContactListener*>(component.get()))
                listeners.emplace_back(component.get(), listener);
    };
    listeners.clear();
    addFrom(collider->GetNode());
    // A body on the collider's own node adds nothing here, or its listeners would be told twice.
    if (body && &body->GetNode() != &collider->GetNode())
        addFrom(body->GetNode());
}

void Proxy::Tell(Message message, Collider& other) const
{
    // By index, since a listener that casts a ray may have the list made anew.
    for (size_t i = 0; i < listeners.size() && !retired; ++i) {
        // The bare pointer is used only if the Ref beside it still yields a running component.
        ContactListener* listener = listeners[i].second;
        if (const Component* component = listeners[i].first.Get(); component && component->IsRunning())
            Guarded("A contact", [&] { (listener->*message)(other); });
    }
}
