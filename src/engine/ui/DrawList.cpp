/*
 * Turns a tree of nodes into a flat list of graphics, each with the index of the scope that cuts
 * and fades it. Collect records items and nestings when the structure version changes. The scopes
 * are worked out anew from the nestings at every Refresh, so a moved clip or a new alpha counts
 * without another walk.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

void DrawList::Refresh(const Node& root)
{
    const unsigned version = World::Current().StructureVersion();
    if (std::exchange(structureVersion, version) != version) {
        items.clear();
        nestings.assign(1, {});
        Collect(root, 0);
    }

    // Nest appends a nesting after the one it refers to, so its outer scope is already worked out
    // here. Index 0 is the bare viewport. A group at 0.5 inside another at 0.5 gives 0.25.
    scopes.assign(1, {Canvas::Viewport()});
    for (const Nesting& nesting : std::span(nestings).subspan(1)) {
        Scope scope = scopes[nesting.outer];
        if (nesting.clip)
            scope.clip = scope.clip.Intersection(Canvas::ScreenRect(*nesting.clip));
        if (nesting.group) {
            scope.alpha *= glm::clamp(nesting.group->alpha, 0.0f, 1.0f);
            scope.blocksPointer &= nesting.group->blocksPointer;
        }
        scopes.push_back(scope);
    }
}

void DrawList::Collect(const Node& node, size_t scope)
{
    const size_t firstItem = items.size();
    bool clips = false;
    for (const auto& component : node.Components()) {
        if (!component->IsRunning())
            continue;
        const Component& running = *component;
        const std::type_info& type = typeid(running);
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            items.push_back({graphic});
        else if (type == typeid(OpacityGroup))
            scope = Nest({.outer = scope, .group = static_cast<OpacityGroup*>(component.get())});
        else if (type == typeid(Clip))
            clips = true;
    }
    // Set after the loop, so that a group also covers the graphics listed before it on the same
    // node.
    for (Item& item : std::span(items).subspan(firstItem))
        item.scope = scope;

    // A clip spares its own node's graphics and binds the children.
    if (clips)
        scope = Nest({.outer = scope, .clip = &node});
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.IsActive())
            Collect(child, scope);
}

size_t DrawList::Nest(const Nesting& nesting)
{
    nestings.push_back(nesting);
    return nestings.size() - 1;
}
