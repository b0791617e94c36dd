/*
 * Caches models by path and works out where their bones and sockets are in the world. A vertex is
 * stored in the model's unscaled space; Bend moves it about one joint, and the chain of parents
 * ends in the world matrix times the model's scale.
 */
#include "engine/render/model/Model.h"

#include "engine/base/Service.h"
#include "engine/render/model/ModelReader.h"

namespace {

struct LoadedModels {
    std::map<std::string, ModelHandle> byPath;
};

ModelHandle LoadNamed(const Value& path)
{
    // When reading throws, the new entry stays null, so the next request tries again.
    ModelHandle& model = Service<LoadedModels>().byPath[path.text];
    if (!model)
        model = std::make_shared<Model>(ModelReader::Read(path));
    return model;
}

template <class T>
const T* FindBy(const std::vector<T>& list, std::string T::*key, std::string_view wanted)
{
    const auto found = std::ranges::find(list, wanted, key);
    // An empty name finds nothing; otherwise it would match the first clip without a trigger.
    return found == list.end() || wanted.empty() ? nullptr : &*found;
}

Mat4 Bend(const Mat4& parent, const Model::Bone& bone, BonePose pose)
{
    pose = {pose.move + bone.rest.move, pose.turn + bone.rest.turn, pose.scale * bone.rest.scale};
    // At rest the two joint matrices would cancel out, so the parent's matrix serves as it is.
    if (pose.move == Vec3(0) && pose.turn == Vec3(0) && pose.scale == Vec3(1))
        return parent;
    // Read from the right: into the joint's space, posed there, and back under the parent.
    return parent * bone.joint * Compose(pose.move, pose.turn, pose.scale) * bone.toJoint;
}

Mat4 PoseChain(const Model& model, const Pose& pose, const Mat4& world, int bone)
{
    // The root has no parent, so the scale comes in once, below every bone.
    if (bone < 0)
        return glm::scale(world, Vec3(model.scale));
    return Bend(PoseChain(model, pose, world, model.bones[bone].parent), model.bones[bone], pose.Of(bone));
}

} // namespace

ModelHandle Model::Load(const std::string& path)
{
    return LoadNamed(Value::Scalar(path, {}));
}

const AnimationClip* Model::FindClip(std::string_view name) const
{
    return FindBy(clips, &AnimationClip::name, name);
}

const AnimationClip* Model::FindTriggered(std::string_view trigger) const
{
    return FindBy(clips, &AnimationClip::trigger, trigger);
}

const Model::Socket* Model::FindSocket(std::string_view name) const
{
    return FindBy(sockets, &Socket::name, name);
}

void Model::PoseBones(const Pose& pose, const Mat4& world, std::span<Mat4> matrices) const
{
    // Parents precede their children, so each parent's matrix is ready when it is needed.
    // `matrices` must have room for all the bones.
    matrices[0] = PoseChain(*this, pose, world, 0);
    for (size_t i = 1; i < bones.size(); ++i)
        matrices[i] = Bend(matrices[bones[i].parent], bones[i], pose.Of(i));
}

Mat4 Model::PoseSocket(const Pose& pose, const Mat4& world, const Socket& socket) const
{
    return PoseChain(*this, pose, world, socket.bone) * socket.placement;
}

void Model::Measure()
{
    // Starting at zero keeps the origin in the box: heights from 1 to 2 give 0 to 2.
    low = high = Vec3(0);
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position * scale);
        high = glm::max(high, vertex.position * scale);
    }
}

void FieldTraits<ModelHandle>::Read(ModelHandle& to, const Value& from, ReadContext& context)
{
    to = context.Text(from).empty() ? nullptr : LoadNamed(from);
}

Mat4 Compose(Vec3 move, Vec3 degrees, Vec3 scale)
{
    Mat4 matrix = glm::scale(glm::mat4_cast(FromEuler(degrees)), scale);
    matrix[3] = Vec4(move, 1);
    return matrix;
}
