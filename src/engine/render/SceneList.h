#pragma once

#include "engine/render/Material.h"
#include "engine/render/Paint.h"
#include "engine/render/model/Model.h"

#include <array>
#include <map>

class Camera;
class Light;

// How a model stands to what lies in front of it. What is seen through shows whole wherever a faded thing that gives
// way lies in front of it, so that the fade never tints it. What flies overhead is drawn after every solid model, whole
// where nothing seen through lies behind it and see-through where something does, so that it never hides a soldier
// under it; faded things give way to it too.
ENUMERATION(Sight, (Plain, 0), (SeenThrough, 1), (GivesWay, 2), (Overhead, 3));

// What one camera sees in one frame, culled, posed and sorted into as few draws as can be. It needs no GL.
class SceneList {
public:
    // Flat things of lower order lie beneath those of higher order. Below `airOrder` they count as part of the ground.
    static constexpr int shadowOrder = 0, airOrder = 100;

    // Every showing of one model. Each takes `Stride` vectors: team colour and flash, tint and opacity, and then three
    // rows of a matrix for each bone.
    struct ModelBatch {
        size_t Stride() const { return 2 + 3 * model->bones.size(); }

        ModelHandle model;
        Sight sight = Sight::Plain;
        std::vector<Vec4> instances;
    };
    struct FlatVertex {
        Vec3 position;
        // From -1 to 1 across the shape.
        Vec2 uv;
        // Premultiplied.
        glm::u8vec4 color;
        // Square, star, soft and hole.
        glm::u8vec4 style;
    };
    struct FlatKey {
        int order;
        bool isWater;
        std::shared_ptr<Texture> texture;

        auto operator<=>(const FlatKey&) const = default;
    };
    struct RibbonPoint {
        Vec3 position;
        float width, alpha = 1;
    };

    // Forgets the last frame and gathers this one.
    void Gather(const Camera& camera, const Light& light, Vec3 sunDirection);

    bool Sees(Vec3 centre, float radius) const;
    void AddModel(const ModelHandle& model, const Mat4& world, const Material& material, const Pose& pose = {},
                  bool castsShadow = true, Sight sight = Sight::Plain);
    // `right` and `up` lead from its middle to its edges.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Paint& paint, int order);
    // A band through points, which lies level when it is part of the ground and else faces the camera.
    void AddRibbon(std::span<const RibbonPoint> points, const Paint& paint, int order);

    Mat4 viewProjection{1};
    // How much of what flies overhead shows where it covers something seen through.
    float overheadOpacity = 1;
    Vec3 eye{0}, sun{0, -1, 0};
    Quat facing{1, 0, 0, 0};
    std::vector<ModelBatch> solid, translucent;
    // Three vertices to a triangle.
    std::map<FlatKey, std::vector<FlatVertex>> flats;

private:
    void AddShadow(const Model& model, const Mat4& footing, float opacity);
    std::vector<FlatVertex>& FlatsFor(const Paint& paint, int order);

    std::array<Vec4, 6> planes;
    std::optional<Paint> shadow;
    std::vector<Mat4> bones;
};
