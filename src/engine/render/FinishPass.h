#pragma once

#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class Camera;
class Light;
class PostEffect;
struct RenderStats;

// Holds the picture that the 3D world is drawn into, and puts it on the screen with outlines and the post effect.
// The picture's alpha says how much of an outline may show at each pixel.
class FinishPass {
public:
    // Directs drawing into a picture of only sky, with `supersampling` pixels each way to one of the viewport.
    void Begin(const Rect& viewport, int supersampling, const Light& light);
    void End(const Camera& camera, const Light& light, PostEffect* effect, RenderStats& stats);

private:
    struct Target {
        Target(glm::ivec2 size, bool hasDepth);

        glm::ivec2 size;
        GlTexture color;
        GlObject<glGenTextures, glDeleteTextures> depth;
        GlObject<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    };

    const Shader* EffectShader(const std::string& name);
    void DrawOutlined(const Camera& camera, const Light& light);

    std::optional<Shader> outline;
    // Null for one that is missing or refused.
    std::map<std::string, std::unique_ptr<Shader>> effects;
    std::optional<Target> scene, beforeEffect;
    GlVertexArray noAttributes;
    glm::ivec2 corner{0}, size{0};
    int samples = 0;
};
