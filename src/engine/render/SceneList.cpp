/*
 * Turns what one camera sees into batches. Gather first sets the frustum planes, the sun and the
 * shadow paint, then lets each visual on the camera's layers call back into AddModel, AddQuad and
 * AddRibbon, which rely on that state. Showings of one model share a batch, and flat shapes share
 * a vertex list by order, water and texture. Models and quads are culled on the way in, ribbons
 * are not.
 */
#include "engine/render/SceneList.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Stage.h"
#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

namespace {

// How far beyond its box a clip may throw a model.
constexpr float clipReach = 2;
// A sharp bend's tip reaches at most this many half widths from its point.
constexpr float longestMitre = 2;

glm::u8vec4 ToBytes(Vec4 value)
{
    // The added half turns the cut to a whole byte into rounding: 0.5 gives 128, and 1 gives
    // 255.5, which is cut to 255.
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

SceneList::FlatVertex Corner(Vec3 position, Vec2 uv, const Paint& paint, float alpha = 1)
{
    const Color& color = paint.color;
    // An additive paint gets an alpha of zero, so under premultiplied blending it adds its colour
    // and hides nothing. Red at half opacity becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when
    // additive.
    return {position, uv, ToBytes(Vec4(color.r, color.g, color.b, paint.additive ? 0 : 1) * color.a * alpha),
            ToBytes({paint.shape == PaintShape::Square, paint.shape == PaintShape::Star, paint.soft, paint.hole})};
}

Vec3 UnitOrZero(Vec3 vector)
{
    // Points that coincide have no direction, and dividing by their distance would spread NaN into
    // the vertices.
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

} // namespace

void SceneList::Gather(const Camera& camera, const Light& light, Vec3 sunDirection)
{
    viewProjection = camera.ViewProjection();
    eye = camera.GetNode().Position();
    facing = camera.GetNode().Rotation();
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point is inside where w - x and w + x, and the same for y and z, are not negative.
        // Step 0 takes row 3 minus row 0, step 1 row 3 plus row 0. Dividing by the normal's length
        // makes the dot product in Sees a distance that can be compared with a radius.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
        planes[i] = plane / glm::length(Vec3(plane));
    }
    sun = sunDirection;
    overheadOpacity = light.overheadOpacity;
    // An empty paint tells AddModel to skip shadows, so this must be settled before any visual
    // adds itself.
    shadow.reset();
    if (light.shadows)
        shadow = Paint{.color = light.shadowColor, .soft = 0.45f};

    solid.clear();
    translucent.clear();
    flats.clear();
    for (const Ref<Visual>& visual : Stage<Visual>::All())
        if (camera.cullingMask.Has(visual->GetNode().layer))
            Guarded("drawing", [&] { visual->AddTo(*this); });
    // What flies looks at what every other solid model has marked beneath it.
    std::ranges::stable_partition(solid, [](const ModelBatch& batch) { return batch.sight != Sight::Overhead; });
}

bool SceneList::Sees(Vec3 centre, float radius) const
{
    // Only a sphere wholly behind one plane is refused. Near the frustum's corners some unseen
    // ones still pass, which costs a draw but never loses a model.
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

void SceneList::AddModel(const ModelHandle& model, const Mat4& world, const Material& material, const Pose& pose,
                         bool castsShadow, Sight sight)
{
    const float opacity = material.opacity * material.tint.a;
    // The longest axis counts, so that an unevenly scaled model is not culled too early.
    const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    const float radius = glm::distance(model->low, model->high) / 2 + (pose.clip ? clipReach : 0);
    if (opacity <= 0 || !Sees(world * Vec4((model->low + model->high) * 0.5f, 1), radius * scale))
        return;

    std::vector<ModelBatch>& batches = opacity < 1 ? translucent : solid;
    const auto found = std::ranges::find_if(
        batches, [&](const ModelBatch& batch) { return batch.model == model && batch.sight == sight; });
    // The reference is taken after any new batch was added, since growing the list moves the
    // batches. What follows must match Stride: a model with 4 bones takes 14 vectors.
    std::vector<Vec4>& data = (found != batches.end() ? *found : batches.emplace_back(model, sight)).instances;
    data.emplace_back(material.team.r, material.team.g, material.team.b, material.flash);
    data.emplace_back(material.tint.r, material.tint.g, material.tint.b, std::min(opacity, 1.0f));
    bones.resize(model->bones.size());
    model->PoseBones(pose, world, bones);
    for (const Mat4& bone : bones) {
        // The last row of such a matrix is 0, 0, 0, 1, so three rows are enough for the shader.
        const Mat4 rows = glm::transpose(bone);
        data.insert(data.end(), {rows[0], rows[1], rows[2]});
    }
    if (shadow && castsShadow && model->shadow.x > 0) {
        // Heading and size come from the model's own matrix, but the place comes from the first
        // posed bone, so the shadow stays under a body that its clip moves. It needs at least one
        // bone, posed just above.
        Mat4 footing = glm::scale(world, Vec3(model->scale));
        footing[3] = bones[0] * Vec4(0, (model->low.y + model->high.y) / model->scale / 4, 0, 1);
        AddShadow(*model, footing, opacity);
    }
}

// `footing` has the model's heading and size, and the place of its body.
void SceneList::AddShadow(const Model& model, const Mat4& footing, float opacity)
{
    const Vec3 level(1, 0, 1), body = footing[3];
    // Flattened onto the ground and turned a quarter, so the shadow lies level however the model
    // leans.
    const Vec3 right = UnitOrZero(Vec3(footing[0]) * level), ahead(-right.z, 0, right.x);
    const Vec2 half = model.shadow * Vec2(glm::length(footing[0]), glm::length(footing[2])) * 0.6f;
    Paint paint = *shadow;
    paint.color.a *= std::min(opacity, 1.0f);
    // The shadow slides along the sun's direction by the body's height: a body at (0, 2, 0) under
    // a sun of (0.5, -1, 0) casts it at (1, 0, 0). A body below the ground is not shifted.
    AddQuad((body + sun * std::max(body.y, 0.0f)) * level, right * half.x, ahead * half.y, paint, shadowOrder);
}

void SceneList::AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Paint& paint, int order)
{
    // The two lengths together are at least the distance to a corner, so no visible quad is
    // dropped.
    if (!Sees(centre, glm::length(right) + glm::length(up)))
        return;
    std::vector<FlatVertex>& vertices = FlatsFor(paint, order);
    for (const Vec2 uv : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)})
        vertices.push_back(Corner(centre + right * uv.x + up * uv.y, uv, paint));
}

void SceneList::AddRibbon(std::span<const RibbonPoint> points, const Paint& paint, int order)
{
    if (points.size() < 2)
        return;
    std::vector<FlatVertex>& vertices = FlatsFor(paint, order);
    FlatVertex lastLeft{}, lastRight{};
    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 here = points[i].position, behind = here - points[i ? i - 1 : 0].position;
        // The first point has no way in and the last no way out. The missing one is zero, so
        // `along` follows the other.
        const Vec3 in = UnitOrZero(behind),
                   out = UnitOrZero(points[std::min(i + 1, points.size() - 1)].position - here);
        const Vec3 along = UnitOrZero(in + out), normal = order < airOrder ? Vec3(0, 1, 0) : eye - here;
        // A bend needs a wider edge to keep the band's width: a right angle gives 1 / 0.707, about
        // 1.41. The limit stops a hairpin from throwing its tip far away.
        const float mitre = 1 / std::max(glm::dot(along, i ? in : out), 1 / longestMitre);
        const Vec3 side = UnitOrZero(glm::cross(normal, along)) * points[i].width * mitre / 2.0f;
        travelled += glm::length(behind);
        // Water needs to know how far it has flowed; a shape is the same all the way along.
        const float v = paint.shape == PaintShape::Water ? travelled : 0;
        const FlatVertex left = Corner(here - side, {-1, v}, paint, points[i].alpha);
        const FlatVertex right = Corner(here + side, {1, v}, paint, points[i].alpha);
        if (i > 0)
            vertices.insert(vertices.end(), {lastLeft, left, right, lastLeft, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
}

std::vector<SceneList::FlatVertex>& SceneList::FlatsFor(const Paint& paint, int order)
{
    // The map sorts by order first, so walking it goes from the lowest flat things to the highest.
    return flats[{order, paint.shape == PaintShape::Water, paint.sprite.GetTexture()}];
}
