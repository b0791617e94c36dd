#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

// Something that the canvas draws in its node's rectangle, and that the pointer can hit.
class Graphic : public Component {
public:
    void Fields(FieldList& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value);
    // Fades all of it, a text's outline and coloured words included, without rebuilding the mesh.
    void SetAlpha(float alpha) { color.a = alpha; }

    // Whether a point of its rectangle, in its own space, counts as a hit.
    virtual bool AcceptsHit(Vec2 /*local*/) const { return true; }
    // Where in its node's rectangle it draws, in its own space.
    virtual Rect DrawnRect() const;

    // Built again only after a change, and only in a run that draws. The colour's alpha and `tint` are not in it.
    const UiMesh& Mesh();
    // Of the mesh as it was last built.
    const Rect& MeshBounds() const { return meshBounds; }
    void InvalidateMesh() { meshIsStale = true; }

    // Whether it catches the pointer, however transparent it is.
    bool blocksPointer = false;
    // Multiplies its colour; a button darkens its face with this.
    Color tint;

protected:
    virtual void BuildMesh(UiMesh& mesh) = 0;
    void OnResized() override { InvalidateMesh(); }

    // Sets a member that the mesh depends on.
    template <class T>
    void Change(T& member, const T& value)
    {
        if (std::exchange(member, value) != value)
            InvalidateMesh();
    }

private:
    Color color;
    UiMesh mesh;
    Rect meshBounds;
    bool meshIsStale = true;
};

// Round what the node and its active descendants draw, in the space of `space`; empty when they draw nothing.
Rect DrawnRectIn(const Node& node, const Node& space);

// Changes the mesh of the graphic on the same node after it is built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

protected:
    void InvalidateMesh();
    void OnEnable() override { InvalidateMesh(); }
    void OnDisable() override { InvalidateMesh(); }
};
