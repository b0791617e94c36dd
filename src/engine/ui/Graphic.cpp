#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

void Graphic::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(color, blocksPointer);
}

void Graphic::SetColor(Color value)
{
    if (color.WithAlpha(1) != value.WithAlpha(1))
        InvalidateMesh();
    color = value;
}

const UiMesh& Graphic::Mesh()
{
    if (std::exchange(meshIsStale, false)) {
        mesh.quads.clear();
        BuildMesh(mesh);
        for (const auto& component : GetNode().Components())
            if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsRunning())
                effect->ModifyMesh(mesh);
        meshBounds = mesh.Bounds();
    }
    return mesh;
}

void MeshEffect::InvalidateMesh()
{
    if (Graphic* graphic = GetNode().Peek<Graphic>())
        graphic->InvalidateMesh();
}
