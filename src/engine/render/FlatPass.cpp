/*
 * Draws the scene list's flat batches, with one draw call for each batch and one vertex layout for
 * all three shaders. Each shader is a shared fragment source, which fades into the sky with
 * distance, followed by its own Shade function. Blending, depth testing and the framebuffer are
 * left as the caller set them.
 */
#include "engine/render/FlatPass.h"

#include "engine/render/Light.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Time.h"

namespace {

// Water repeats after this many seconds, which keeps its time precise.
constexpr double waterPeriod = 100 * glm::two_pi<double>();

// Style is flat, so it is not blended across a triangle. Depth passes on w, which the fog range is
// compared with.
constexpr std::string_view vertexSource = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerStyle;
out vec2 uv;
out vec4 color;
out float depth;
flat out vec4 style;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
    depth = gl_Position.w;
    style = cornerStyle;
})";

// Colours are premultiplied by alpha, so the sky is scaled by alpha too. Otherwise a nearly clear
// pixel in full fog would add the whole sky colour.
constexpr std::string_view fragmentSource = R"(
uniform vec4 sky;
uniform vec2 fog;
in vec2 uv;
in vec4 color;
in float depth;
flat in vec4 style;
out vec4 result;
vec4 Shade();
void main() {
    vec4 shade = Shade();
    result = vec4(mix(shade.rgb, sky.rgb * shade.a, smoothstep(fog.x, fog.y, depth)), shade.a);
})";

// Reach is 0 in the middle and 1 at the rim. Style x turns a circle into a square, y turns that
// into a star with four points, z widens the soft edge, and w cuts a hole, so 0.8 leaves a ring
// from 0.8 to 1. The fwidth term keeps the edge at least about a pixel and a half wide.
constexpr std::string_view shapeSource = R"(
vec4 Shade() {
    vec2 off = abs(uv);
    float reach = mix(mix(length(uv), max(off.x, off.y), style.x), sqrt(off.x) + sqrt(off.y), style.y);
    float edge = max(style.z, fwidth(reach) * 1.5 + 0.001);
    float outsideHole = style.w > 0.0 ? smoothstep(style.w - edge, style.w, reach) : 1.0;
    return color * (1.0 - smoothstep(1.0 - edge, 1.0, reach)) * outsideHole;
})";

// The y axis is flipped: uv (-1, 1) reads region.xy and (1, -1) reads region.zw.
constexpr std::string_view pictureSource = R"(
uniform sampler2D picture;
uniform vec4 region;
vec4 Shade() { return color * texture(picture, mix(region.xy, region.zw, uv * vec2(0.5, -0.5) + 0.5)); })";

// Deep in the middle and pale in the shallows, with drifting glints and foam that laps the banks.
constexpr std::string_view waterSource = R"(
uniform float time;
vec4 Shade() {
    float flow = uv.y - time * 0.9;
    float bank = abs(uv.x) + 0.035 * sin(uv.y * 1.3 + time * 1.1 + uv.x) + 0.025 * sin(uv.y * 2.9 - time * 1.7) + 0.06;
    float ripple = sin(uv.x * 13.0 + sin(flow * 1.1) * 1.6) * sin(flow * 1.7 + sin(uv.x * 7.0 + time * 0.6) * 2.0);
    float pale = 0.14 * smoothstep(0.5, 0.53, bank) + 0.16 * smoothstep(0.74, 0.77, bank) +
                 0.5 * smoothstep(0.9, 0.92, bank) + 0.4 * smoothstep(0.84, 0.9, ripple);
    return vec4(mix(color.rgb, color.aaa, min(pale, 0.9)), color.a) * (1.0 - smoothstep(0.98, 1.0, bank));
})";

std::string With(std::string_view shade)
{
    return std::string(fragmentSource).append(shade);
}

} // namespace

FlatPass::FlatPass(TextureCache& textures)
    : textures(textures), shapes(vertexSource, With(shapeSource)), pictures(vertexSource, With(pictureSource)),
      water(vertexSource, With(waterSource))
{
    using Vertex = SceneList::FlatVertex;
    glBindVertexArray(layout.Id());
    // Each attribute remembers the buffer bound when it is described, so this must come before the
    // calls below.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, style));
    glBindVertexArray(0);
}

void FlatPass::Draw(const SceneList& list, const Light& light, int from, int to, RenderStats& stats)
{
    glBindVertexArray(layout.Id());
    // The vertex array does not keep this binding, which the uploads below need.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    for (const auto& [key, vertices] : list.flats) {
        // The upper end is left out, so passes from -10 to 0 and from 0 to 10 draw a batch of
        // order 0 only once.
        if (key.order < from || key.order >= to)
            continue;
        const Shader& shader = UseShaderFor(key);
        shader.Set("viewProjection", list.viewProjection);
        shader.Set("sky", light.sky);
        shader.Set("fog", light.fog);
        // Fresh storage for each batch spares the driver from waiting until the last draw has
        // finished with the buffer.
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
        ++stats.drawCalls;
        stats.triangles += int(vertices.size() / 3);
    }
}

const Shader& FlatPass::UseShaderFor(const SceneList::FlatKey& key)
{
    const Shader& shader = key.texture ? pictures : key.isWater ? water : shapes;
    shader.Use();
    // Each factor on time in the water source has at most two decimals once multiplied out, such
    // as 0.9 * 1.1 = 0.99. After 100 * 2π seconds that sine has made 99 whole turns, so the wrap
    // does not show. New factors must keep to this.
    shader.Set("time", float(std::fmod(Time::Now(), waterPeriod)));
    if (key.texture) {
        // This comes before the bind, since making or writing a texture leaves that texture bound.
        const TextureRegion region = textures.Prepare(key.texture);
        glBindTexture(GL_TEXTURE_2D, region.texture);
        shader.Set("region", Vec4(region.uv.min, region.uv.max));
    }
    return shader;
}
