/*
 * Builds a mesh on demand and keeps it until something marks it stale. Mesh lets the subclass make
 * the quads, runs the node's effects over them and then takes the bounds. DrawnRectIn measures a
 * tree without building any mesh, from each graphic's DrawnRect.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

#include <optional>

void Graphic::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(color, blocksPointer);
}

void Graphic::SetColor(Color value)
{
    // Both are compared at alpha 1, so a mere fade does not rebuild.
    if (color.WithAlpha(1) != value.WithAlpha(1))
        InvalidateMesh();
    color = value;
}

const UiMesh& Graphic::Mesh()
{
    if (std::exchange(meshIsStale, false)) {
        mesh.quads.clear();
        BuildMesh(mesh);
        // Effects run in component order, each on what the one before it left.
        for (const auto& component : GetNode().Components())
            if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsRunning())
                effect->ModifyMesh(mesh);
        meshBounds = mesh.Bounds();
    }
    return mesh;
}

Rect Graphic::DrawnRect() const
{
    return GetNode().LocalRect();
}

namespace {

void AddDrawn(const Node& node, const Node& space, std::optional<Rect>& bounds)
{
    // A fully transparent graphic adds nothing, but the walk goes on to its children.
    if (const Graphic* graphic = node.Peek<Graphic>(); graphic && graphic->IsRunning() && graphic->GetColor().a > 0)
        if (const Rect drawn = graphic->DrawnRect(); !drawn.IsEmpty()) {
            const Rect there = node.RectIn(space, drawn);
            bounds = bounds ? bounds->Union(there) : there;
        }
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const Node& child = node.Child(i); child.IsActive())
            AddDrawn(child, space, bounds);
}

} // namespace

Rect DrawnRectIn(const Node& node, const Node& space)
{
    std::optional<Rect> bounds;
    if (node.IsActiveInHierarchy())
        AddDrawn(node, space, bounds);
    return bounds.value_or(Rect{});
}

void MeshEffect::InvalidateMesh()
{
    if (Graphic* graphic = GetNode().Peek<Graphic>())
        graphic->InvalidateMesh();
}
