/*
 * Has the 3D world drawn into an offscreen picture and then brings that picture to the window.
 * Begin sizes, binds and clears it, so the world must be drawn between Begin and End. End averages
 * the extra samples away while inking outlines found from depth. With a post effect, that result
 * goes into a second picture, which the effect's shader then reads. Begin has to come first, since
 * it makes the outline shader and the picture that End uses.
 */
#include "engine/render/FinishPass.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace {

// In canvas units.
constexpr float outlineWidth = 1.4f;

// One triangle covers the whole view without any vertex data. Vertices 0, 1 and 2 get the uv (0,
// 0), (2, 0) and (0, 2), which lie at (-1, -1), (3, -1) and (-1, 3), so uv runs from 0 to 1 across
// the visible part.
constexpr std::string_view wholeViewSource = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Stored depth is linear across any flat face, so a pixel that lies well behind the middle of its two neighbours is
// just outside the edge of something. Low things, such as grass, stand too little above the ground to get a line.
constexpr std::string_view outlineSource = R"(
uniform sampler2D picture;
uniform highp sampler2D depths;
uniform vec2 pixel, reach, inverseClips, fog;
uniform vec4 ink;
in vec2 uv;
out vec4 result;
float Depth(vec2 at) { return textureLod(depths, at, 0.0).r; }
vec3 Outlined(vec2 at) {
    vec2 across = vec2(reach.x, 0.0), up = vec2(0.0, reach.y);
    vec4 around = vec4(Depth(at - across), Depth(at - up), Depth(at + across), Depth(at + up));
    vec2 bend = 2.0 * Depth(at) - around.xy - around.zw;
    float away = 1.0 / mix(inverseClips.x, inverseClips.y, min(min(around.x, around.y), min(around.z, around.w)));
    float gap = max(bend.x, bend.y) * (inverseClips.x - inverseClips.y) * away * away;
    float line = smoothstep(0.008, 0.016, gap / (away + 4.0)) * (1.0 - smoothstep(fog.x * 0.6, fog.y * 0.7, away));
    vec4 color = textureLod(picture, at, 0.0);
    bool isBorder = any(greaterThan(abs(at - 0.5), 0.5 - reach));
    return mix(color.rgb, ink.rgb, isBorder ? 0.0 : line * ink.a * color.a);
}
void main() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < SAMPLES * SAMPLES; ++i)
        sum += Outlined(uv + (vec2(i % SAMPLES, i / SAMPLES) - 0.5 * float(SAMPLES - 1)) * pixel);
    result = vec4(sum / float(SAMPLES * SAMPLES), 1.0);
})";

} // namespace

FinishPass::Target::Target(glm::ivec2 size, bool hasDepth) : size(size), color(size, 4, 1)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    if (!hasDepth)
        return;
    // Depth comes last so that it is still bound when its storage is made below. In OpenGL ES 3.0
    // a depth texture that is read as plain values is incomplete unless its filters are nearest.
    for (const GLuint texture : {color.Id(), depth.Id()}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // The stencil marks what shows through faded things.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH32F_STENCIL8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

void FinishPass::Begin(const Rect& viewport, int supersampling, const Light& light)
{
    corner = viewport.min;
    // An empty viewport still gets one pixel, as texture storage cannot have a size of zero.
    size = glm::max(viewport.Size(), 1.0f);
    // The sample count is compiled into the shader as its loop bound, so a new count needs a new
    // shader. The field starts at 0, which makes the first call build one.
    if (std::exchange(samples, supersampling) != supersampling)
        outline.emplace(wholeViewSource, fmt::format("#define SAMPLES {}\n{}", samples, outlineSource));
    if (!scene || scene->size != size * samples)
        scene.emplace(size * samples, true);
    glBindFramebuffer(GL_FRAMEBUFFER, scene->framebuffer.Id());
    glViewport(0, 0, scene->size.x, scene->size.y);
    // Clearing obeys the write masks. If a pass had left one off, old depths or stencil marks
    // would stay in the picture.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(light.sky.r, light.sky.g, light.sky.b, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FinishPass::End(const Camera& camera, const Light& light, PostEffect* effect, RenderStats& stats)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(noAttributes.Id());
    const Shader* effectShader = effect ? EffectShader(effect->shader) : nullptr;
    if (effectShader) {
        // This one has the viewport's size and not the supersampled one, because the outline pass
        // has already averaged the samples by the time it is filled.
        if (!beforeEffect || beforeEffect->size != size)
            beforeEffect.emplace(size, false);
        glBindFramebuffer(GL_FRAMEBUFFER, beforeEffect->framebuffer.Id());
        glViewport(0, 0, size.x, size.y);
        DrawOutlined(camera, light);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, size.x, size.y);
    if (effectShader) {
        effectShader->Use();
        effectShader->Set("time", float(Time::Now()));
        for (const auto& [name, value] : effect->floats)
            effectShader->Set(name.c_str(), value);
        glBindTexture(GL_TEXTURE_2D, beforeEffect->color.Id());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        DrawOutlined(camera, light);
    }
    glBindVertexArray(0);
    stats.drawCalls += effectShader ? 2 : 1;
}

const Shader* FinishPass::EffectShader(const std::string& name)
{
    // The entry is added before the shader is loaded, so one that fails stays null and is not
    // tried again in each frame. End then draws the outlined picture straight to the window.
    const auto [entry, isNew] = effects.try_emplace(name);
    if (isNew && !name.empty()) {
        Guarded(name, [&, &shader = entry->second] {
            const auto source = Resources::Read("Shaders/" + name, ".glsl");
            if (!source)
                throw DataError("there is no such shader");
            shader = std::make_unique<Shader>(wholeViewSource, *source);
        });
    }
    return entry->second.get();
}

// Draws into whatever framebuffer and viewport End has just set.
void FinishPass::DrawOutlined(const Camera& camera, const Light& light)
{
    const Vec2 pixel = 1.0f / Vec2(scene->size);
    outline->Use();
    outline->Set("pixel", pixel);
    // Whole pixels keep each neighbour on a pixel centre. With 2 canvas pixels to a unit and 2
    // samples, 1.4 becomes 2.8 and then 5.6, rounded to 6 pixels of the picture, or 3 on the
    // screen.
    outline->Set("reach", pixel * std::round(std::max(outlineWidth * Canvas::PixelsPerUnit(), 1.0f) * float(samples)));
    // Stored depth runs evenly in one over the distance, so the shader can mix these two to get it
    // back. With clips at 1 and 100, a depth of 0.5 gives 0.505, which is a distance of about
    // 1.98.
    outline->Set("inverseClips", 1.0f / Vec2(camera.nearClip, camera.farClip));
    outline->Set("fog", light.fog);
    outline->Set("ink", light.outline);
    glUniform1i(outline->Uniform("depths"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene->depth.Id());
    // Unit 0 is made active last, since End and FlatPass bind their textures without choosing a
    // unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene->color.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
