#pragma once

#include "engine/render/SceneList.h"
#include "engine/render/Shader.h"

class TextureCache;
struct RenderStats;

// Draws the unlit shapes, pictures and water of the 3D world.
class FlatPass {
public:
    explicit FlatPass(TextureCache& textures);

    // Those whose order is at least `from` and less than `to`.
    void Draw(const SceneList& list, const Light& light, int from, int to, RenderStats& stats);

private:
    const Shader& UseShaderFor(const SceneList::FlatKey& key);

    TextureCache& textures;
    Shader shapes, pictures, water;
    GlVertexArray layout;
    GlBuffer vertexBuffer;
};
