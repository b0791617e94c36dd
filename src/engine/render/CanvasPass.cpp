/*
 * Draw gathers the whole interface before anything reaches OpenGL: AddGraphic skips what cannot be
 * seen, AddQuads places and clips the quads, and AddPolygon writes vertices and triangles. The
 * batcher then decides which runs of triangles go together, and Submit uploads everything and
 * makes one draw call per batch. `vertices` grows over the whole frame, while `indices` is scratch
 * space, first for a run of quads and then for the joined batches.
 */
#include "engine/render/CanvasPass.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPolygon.h"

namespace {

// Positions are in pixels from the bottom left: 0 becomes -1 and the screen's size becomes 1.
constexpr std::string_view vertexSource = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerStyle;
out vec2 uv;
out vec4 color;
flat out vec2 style;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
    style = cornerStyle;
})";

// The bias picks the level that is up to twice as fine as the screen, and never one that is coarser.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 style;
out vec4 result;
void main() {
    vec4 shade = max(texture(picture, uv, -0.55), style.y) * color;
    result = vec4(mix(shade.rgb, vec3(dot(shade.rgb, vec3(0.3, 0.59, 0.11))), style.x), shade.a);
})";

// Half a step of an 8-bit channel; any alpha below it would round to 0.
constexpr float faintest = 0.5f / 255;

// With the blending set in Submit, an alpha of 0 leaves what is beneath whole and adds the colour
// to it. White at half alpha becomes 128 in all four channels, or 128, 128, 128, 0 when additive.
// The clamp keeps the values within a byte.
glm::u8vec4 Premultiplied(Color color, bool additive)
{
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return Vec4(Vec3(straight) * straight.a, additive ? 0 : straight.a) * 255.0f + 0.5f;
}

glm::mat3x2 SnappedTransform(const Node& node, UiMesh::Snap snap)
{
    glm::mat3x2 transform = Canvas::ScreenTransform(node);
    const Rect rect = node.LocalRect();
    // Neither turned nor skewed; only then can both edges of the rectangle fall on whole pixels.
    const bool isUpright = transform[0].y == 0 && transform[1].x == 0;
    if (snap == UiMesh::Snap::Origin) {
        transform[2] = glm::round(transform[2]);
    } else if (snap == UiMesh::Snap::Edges && isUpright && !rect.IsEmpty()) {
        // Stretches the graphic slightly so that both edges are whole. A width of 10 at scale 1.05
        // from 3.2 spans 3.2 to 13.7, which becomes 3 to 14 with a scale of 1.1. An empty
        // rectangle is kept out, as its size is the divisor.
        const Vec2 from = glm::round(transform * Vec3(rect.min, 1)), to = glm::round(transform * Vec3(rect.max, 1));
        const Vec2 scale = (to - from) / rect.Size();
        transform = {{scale.x, 0}, {0, scale.y}, from - rect.min * scale};
    }
    return transform;
}

} // namespace

CanvasPass::CanvasPass(TextureCache& textures) : textures(textures), shader(vertexSource, fragmentSource)
{
    // The vertex array remembers the attributes and the index buffer, so Submit gets both back by
    // binding it. The GL_ARRAY_BUFFER binding is not part of it and has to be made again there.
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    SetVertexAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetVertexAttribute(3, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, style));
    glBindVertexArray(0);
}

void CanvasPass::Draw(const DrawList& list, RenderStats& stats)
{
    vertices.clear();
    batcher.Clear();
    // Submit binds the textures to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    for (const DrawList::Item& item : list.Items())
        Guarded("drawing", [&] { AddGraphic(*item.graphic, list.ScopeOf(item)); });
    // Only now, because a late graphic may still join an early batch.
    Submit(stats);
}

void CanvasPass::AddGraphic(Graphic& graphic, const DrawList::Scope& scope)
{
    const Color tint = graphic.tint.WithAlpha(graphic.tint.a * graphic.GetColor().a * scope.alpha);
    // Leaves before the mesh is asked for, so an invisible graphic costs next to nothing.
    if (tint.a < faintest || scope.clip.IsEmpty())
        return;
    const UiMesh& mesh = graphic.Mesh();
    const Brush brush{SnappedTransform(graphic.GetNode(), mesh.snap), scope.clip, tint, mesh.grey, mesh.additive};
    if (BoundsAfter(brush.transform, graphic.MeshBounds()).Intersection(scope.clip).IsEmpty())
        return;

    // Splits the quads into runs of neighbours with one texture, keeping their order: A, A, B, A
    // makes three runs.
    for (std::span rest(mesh.quads); !rest.empty();) {
        size_t count = 1;
        while (count < rest.size() && rest[count].texture == rest[0].texture)
            ++count;
        AddQuads(rest.first(count), brush);
        rest = rest.subspan(count);
    }
}

// The quads share one texture.
void CanvasPass::AddQuads(std::span<const UiMesh::Quad> quads, const Brush& brush)
{
    const TextureRegion region = quads[0].texture ? textures.Prepare(quads[0].texture) : TextureRegion();
    Rect covered;
    indices.clear();
    for (const UiMesh::Quad& quad : quads) {
        std::array<UiVertex, 4> corners = std::to_array(quad.corners);
        for (UiVertex& corner : corners)
            corner.position = brush.transform * Vec3(corner.position, 1);
        const Rect bounds = BoundsOf(corners), visible = bounds.Intersection(brush.clip);
        if (visible.IsEmpty())
            continue;
        // Counts only the visible parts, so what is clipped away cannot keep shapes from sharing a
        // batch. `covered` means nothing until the first quad has been added.
        covered = indices.empty() ? visible : covered.Union(visible);
        // Wholly inside the clip, so there is nothing to crop.
        if (visible == bounds) {
            AddPolygon(corners, region, brush);
        } else {
            UiPolygon polygon(corners);
            polygon.Crop(brush.clip);
            AddPolygon(polygon.Corners(), region, brush);
        }
    }
    // With every quad clipped away there is no shape for the batcher.
    if (!indices.empty())
        batcher.Add(region.texture, covered, indices);
}

void CanvasPass::AddPolygon(std::span<const UiVertex> corners, const TextureRegion& region, const Brush& brush)
{
    // Indices count from the start of the frame's vertices, so batches can be reordered and joined
    // without renumbering.
    const auto first = uint32_t(vertices.size());
    // The second value lifts the texel to white in the shader, leaving just the vertex colour, so
    // such a polygon can go in a batch of any texture.
    const glm::u8vec4 style(brush.grey ? 255 : 0, region.texture == Batcher::anyTexture ? 255 : 0, 0, 0);
    for (const UiVertex& corner : corners)
        vertices.push_back({corner.position, glm::mix(region.uv.min, region.uv.max, corner.uv),
                            Premultiplied(corner.color * brush.tint, brush.additive), style});
    // A fan around the first corner, which suits convex shapes: corners 10 to 14 give 10 11 12, 10
    // 12 13 and 10 13 14. Fewer than three corners give no triangle.
    for (uint32_t i = first + 2; i < vertices.size(); ++i)
        for (const uint32_t index : {first, i - 1, i})
            indices.push_back(index);
}

void CanvasPass::Submit(RenderStats& stats)
{
    // Joins the batches in the order in which the loop below draws them, since its offsets depend
    // on that.
    indices.clear();
    for (const Batcher::Batch& batch : batcher.Batches())
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, and its alpha dims only what lies
    // beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader.Use();
    glUniform2f(shader.Uniform("screenSize"), float(Screen::Width()), float(Screen::Height()));
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);

    size_t offset = 0;
    for (const Batcher::Batch& batch : batcher.Batches()) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        // The offset is in bytes: after a batch of 6 indices the next starts at 24.
        offset += std::span(batch.indices).size_bytes();
        ++stats.drawCalls;
    }
    stats.triangles += int(indices.size() / 3);
    // Unbound so that a later index buffer binding does not change this layout.
    glBindVertexArray(0);
}
