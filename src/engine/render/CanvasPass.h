#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiMesh.h"

#include <glm/gtc/type_precision.hpp>

struct RenderStats;

// Draws the interface over whatever is in the framebuffer. Clipping is done to the vertices, and tints, grey and
// additive light travel in them, so only a change of texture can cost a draw call.
class CanvasPass {
public:
    explicit CanvasPass(TextureCache& textures);

    void Draw(const DrawList& list, RenderStats& stats);

private:
    struct Vertex {
        Vec2 position, uv;
        // Premultiplied.
        glm::u8vec4 color;
        // Whether it is grey, and whether it ignores the texture.
        glm::u8vec4 style;
    };

    // What the quads of one graphic have in common.
    struct Brush {
        glm::mat3x2 transform;
        Rect clip;
        Color tint;
        bool grey, additive;
    };

    void AddGraphic(Graphic& graphic, const DrawList::Scope& scope);
    void AddQuads(std::span<const UiMesh::Quad> quads, const Brush& brush);
    void AddPolygon(std::span<const UiVertex> corners, const TextureRegion& region, const Brush& brush);
    void Submit(RenderStats& stats);

    TextureCache& textures;
    Shader shader;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    Batcher batcher;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
