#pragma once

#include "engine/base/Fields.h"
#include "engine/render/model/AnimationClip.h"

#include <glm/gtc/type_precision.hpp>
#include <span>

// Coloured triangles on rigid bones, with the clips that move them. docs/models.md gives the file format.
struct Model {
    struct Vertex {
        Vec3 position;
        // The colour is rgb plus the team's colour times a.
        glm::u8vec4 color;
        uint8_t bone = 0, glow = 0;
    };
    struct Bone {
        std::string name;
        // Always an earlier bone; the root is the first and has none.
        int parent = -1;
        // From the joint's own space to the model's, and back.
        Mat4 joint{1}, toJoint{1};
        // Added to every clip.
        BonePose rest;
    };
    struct Socket {
        std::string name;
        int bone = 0;
        Mat4 placement{1};
    };

    // Each file is read once in a run. Throws DataError when it is missing or malformed.
    static std::shared_ptr<const Model> Load(const std::string& path);

    // Null when there is none.
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimationClip* FindTriggered(std::string_view trigger) const;
    const Socket* FindSocket(std::string_view name) const;

    // Fills in, for each bone, what takes its vertices to the world.
    void PoseBones(const Pose& pose, const Mat4& world, std::span<Mat4> matrices) const;
    Mat4 PoseSocket(const Pose& pose, const Mat4& world, const Socket& socket) const;

    int TriangleCount() const { return int(indices.size() / 3); }
    // Sets `low` and `high` from the vertices.
    void Measure();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Bone> bones{{"root"}};
    std::vector<Socket> sockets;
    std::vector<AnimationClip> clips;
    float scale = 1;
    // The width and length of its shadow, before scaling.
    Vec2 shadow{0};
    // The corners of the box around it as modelled, after scaling.
    Vec3 low{0}, high{0};
};

// As a field it is a resource path, which must name a model. Null or "" is none.
using ModelHandle = std::shared_ptr<const Model>;

template <>
struct FieldTraits<ModelHandle> {
    static void Read(ModelHandle& to, const Value& from, ReadContext& context);
};

// Scales, then turns, then moves.
Mat4 Compose(Vec3 move, Vec3 degrees, Vec3 scale);
