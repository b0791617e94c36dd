#pragma once

#include "engine/render/SceneList.h"
#include "engine/render/Shader.h"

#include <optional>

struct RenderStats;

// Draws all showings of a model at once. Their colours and bones reach the shader in a texture.
class ModelPass {
public:
    ModelPass();

    // Sends off a camera's instances, before any of its batches is drawn.
    void Prepare(const SceneList& list, const Light& light);
    void DrawSolid(const SceneList& list, RenderStats& stats);
    void DrawTranslucent(const SceneList& list, RenderStats& stats);

private:
    struct Mesh {
        std::weak_ptr<const Model> source;
        GlVertexArray layout;
        GlBuffer vertices, indices;
    };

    void Draw(const std::vector<SceneList::ModelBatch>& batches, size_t firstVector, std::optional<float> overhead,
              RenderStats& stats);
    const Mesh& MeshOf(const ModelHandle& model);
    static void UseSight(Sight sight, bool solid);
    static void UseSeenThroughUnder(float opacity);

    // The stencil's bits.
    static constexpr GLint seenThrough = 1, overhead = 2;

    Shader shader;
    GlObject<glGenTextures, glDeleteTextures> instanceTexture;
    std::vector<Vec4> instances;
    size_t firstTranslucent = 0;
    std::map<const Model*, Mesh> meshes;
};
