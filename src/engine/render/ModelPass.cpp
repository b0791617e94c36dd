/*
 * Draws models in instanced batches, whose colours and bone matrices all lie end to end in one
 * float texture. Prepare fills that texture, solid batches first and translucent ones after, and
 * sets the uniforms of the camera and the light. The draws then walk the batches in the same
 * order, moving an offset along the texture, so the lists must not change in between. Meshes are
 * sent to the GPU when first drawn and dropped once their model is gone. The stencil carries marks
 * from batch to batch for what is seen through and what flies.
 */
#include "engine/render/ModelPass.h"

#include "engine/render/Light.h"
#include "engine/render/RenderStats.h"

namespace {

// The vertex shader finds a vector's column and row with `& 1023` and `>> 10`, so the two must
// change together.
constexpr size_t vectorsInRow = 1024;

// An instance is its team colour, its tint, then three matrix rows for each bone, so bone 2 starts
// 8 vectors in. The bone arrives as a byte scaled to 0..1, hence the 255. The team's alpha carries
// the flash, which whitens the colour and also lifts it out of the lighting.
constexpr std::string_view vertexSource = R"(
uniform highp sampler2D instances;
uniform highp int first, stride;
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec2 boneAndGlow;
out vec4 placeAndDepth;
flat out vec4 color;
flat out float glow;
vec4 Fetch(highp int index) { return texelFetch(instances, ivec2(index & 1023, index >> 10), 0); }
void main() {
    highp int own = first + gl_InstanceID * stride, bone = own + 2 + 3 * int(boneAndGlow.x * 255.0 + 0.5);
    vec4 team = Fetch(own), tint = Fetch(own + 1);
    vec3 place = vec4(position, 1.0) * mat3x4(Fetch(bone), Fetch(bone + 1), Fetch(bone + 2));
    gl_Position = viewProjection * vec4(place, 1.0);
    placeAndDepth = vec4(place, gl_Position.w);
    color = vec4(mix((paint.rgb + team.rgb * paint.a) * tint.rgb, vec3(1.0), team.a), tint.a);
    glow = max(boneAndGlow.y, team.a);
})";

// A face's direction comes from the slope of its pixels, so that flat faces can share their vertices.
constexpr std::string_view fragmentSource = R"(
uniform vec3 toSun;
uniform vec4 sun, skyLight, groundLight, sky;
uniform vec2 fog;
in vec4 placeAndDepth;
flat in vec4 color;
flat in float glow;
out vec4 result;
void main() {
    vec3 normal = normalize(cross(dFdy(placeAndDepth.xyz), dFdx(placeAndDepth.xyz)));
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) +
                 sun.rgb * clamp(dot(normal, toSun) * 0.8 + 0.3, 0.0, 1.0);
    vec3 lit = color.rgb * mix(light, vec3(1.0), glow);
    result = vec4(mix(lit, sky.rgb, smoothstep(fog.x, fog.y, placeAndDepth.w)), 1.0) * color.a;
})";

} // namespace

ModelPass::ModelPass() : shader(vertexSource, fragmentSource)
{
    glBindTexture(GL_TEXTURE_2D, instanceTexture.Id());
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ModelPass::Prepare(const SceneList& list, const Light& light)
{
    // Meshes are keyed by address, so a stale one has to go before a new model at the same address
    // could find it.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
    instances.clear();
    for (const SceneList::ModelBatch& batch : list.solid)
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    // Counted in vectors, not instances, as the shader's `first` is.
    firstTranslucent = instances.size();
    for (const SceneList::ModelBatch& batch : list.translucent)
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    // There is always at least one row, even with no instances, and 1500 vectors take two. Filling
    // up the last row keeps the upload from reading past the end of the data.
    const size_t rows = instances.size() / vectorsInRow + 1;
    instances.resize(rows * vectorsInRow);
    glBindTexture(GL_TEXTURE_2D, instanceTexture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, vectorsInRow, GLsizei(rows), 0, GL_RGBA, GL_FLOAT, instances.data());

    shader.Use();
    shader.Set("viewProjection", list.viewProjection);
    // The shader wants the way towards the sun, against its rays.
    shader.Set("toSun", -list.sun);
    shader.Set("sun", light.sun);
    shader.Set("skyLight", light.skyLight);
    shader.Set("groundLight", light.groundLight);
    shader.Set("sky", light.sky);
    shader.Set("fog", light.fog);
}

void ModelPass::DrawSolid(const SceneList& list, RenderStats& stats)
{
    Draw(list.solid, 0, list.overheadOpacity, stats);
}

void ModelPass::DrawTranslucent(const SceneList& list, RenderStats& stats)
{
    Draw(list.translucent, firstTranslucent, std::nullopt, stats);
}

// `overhead` is the opacity of what flies where it covers something seen through, when the batches are solid.
void ModelPass::Draw(const std::vector<SceneList::ModelBatch>& batches, size_t firstVector,
                     std::optional<float> overhead, RenderStats& stats)
{
    shader.Use();
    glBindTexture(GL_TEXTURE_2D, instanceTexture.Id());
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glFrontFace(GL_CW);
    for (const SceneList::ModelBatch& batch : batches) {
        // A batch holds a flat run of vectors, `Stride()` of them to an instance.
        const auto count = GLsizei(batch.instances.size() / batch.Stride());
        glBindVertexArray(MeshOf(batch.model).layout.Id());
        glUniform1i(shader.Uniform("first"), GLint(firstVector));
        glUniform1i(shader.Uniform("stride"), GLint(batch.Stride()));
        const auto drawAll = [&] {
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(batch.model->indices.size()), GL_UNSIGNED_INT, nullptr,
                                    count);
            ++stats.drawCalls;
            stats.triangles += batch.model->TriangleCount() * count;
        };
        // This sets the stencil anew for each batch, so nothing lingers from the one before.
        UseSight(batch.sight, overhead.has_value());
        drawAll();
        // What flies takes two draws: solid where nothing seen through is marked, then thinly over
        // what is.
        if (batch.sight == Sight::Overhead && overhead) {
            UseSeenThroughUnder(*overhead);
            drawAll();
            // The next batch is solid again and needs its depths written and no blending.
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        firstVector += batch.instances.size();
    }
    // Clearing the stencil obeys this mask, so a mask left at 0 would keep old marks into the next
    // picture.
    glStencilMask(0xff);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
}

// The stencil's first bit marks what is seen through, and its second what flies. What gives way is drawn only where
// neither is marked; what flies, when solid, only where nothing seen through lies behind it.
void ModelPass::UseSight(Sight sight, bool solid)
{
    // A mark is written only where the stencil and depth tests both pass. The tests see the marks
    // of batches drawn earlier, so the order of the batches matters.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    switch (sight) {
    case Sight::SeenThrough:
        glStencilMask(seenThrough);
        glStencilFunc(GL_ALWAYS, seenThrough, 0xff);
        break;
    case Sight::GivesWay:
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, 0, seenThrough | overhead);
        break;
    case Sight::Overhead:
        glStencilMask(overhead);
        // The reference serves twice: 2 is what gets written, while the test looks only at bit 1,
        // where 2 counts as 0. So it passes just where nothing seen through is marked.
        glStencilFunc(solid ? GL_EQUAL : GL_ALWAYS, overhead, seenThrough);
        break;
    case Sight::Plain: glStencilMask(0); glStencilFunc(GL_ALWAYS, 0, 0xff);
    }
}

// What flies is laid once over each pixel of what is seen through under it, at `opacity`, and leaves the depths to
// what is under it, whose outlines go on showing.
void ModelPass::UseSeenThroughUnder(float opacity)
{
    // The first triangle on a pixel raises its 1 to 2, of which the mask lets only the second bit
    // through, leaving 3. That no longer equals 1, so later triangles there fail and the tint is
    // not laid on twice.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glStencilMask(overhead);
    glStencilFunc(GL_EQUAL, seenThrough, seenThrough | overhead);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, opacity);
    // At an opacity of 0.3 the colour is 30% new and 70% old, and the target's alpha stays as it
    // was.
    glBlendFuncSeparate(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA, GL_ZERO, GL_ONE);
}

const ModelPass::Mesh& ModelPass::MeshOf(const ModelHandle& model)
{
    // The entry is made before it is filled, and a map's entries do not move, so the returned
    // reference outlasts later additions.
    const auto [entry, isNew] = meshes.try_emplace(model.get());
    Mesh& mesh = entry->second;
    if (!isNew)
        return mesh;
    using Vertex = Model::Vertex;
    mesh.source = model;
    // The vertex array records the index buffer and the attributes, so it must be bound before
    // they are set.
    glBindVertexArray(mesh.layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(model->vertices).size_bytes(), model->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(model->indices).size_bytes(), model->indices.data(),
                 GL_STATIC_DRAW);
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Two bytes are read from `bone` on: the bone, then the glow.
    SetVertexAttribute(2, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bone));
    return mesh;
}
