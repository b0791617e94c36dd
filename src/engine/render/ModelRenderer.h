#pragma once

#include "engine/render/Material.h"
#include "engine/render/SceneList.h"
#include "engine/render/Visual.h"
#include "engine/render/model/Model.h"

class Animator;

// Shows a model at its node, posed by the node's Animator if it has one. All that show one model are drawn together.
class ModelRenderer : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

    // From the socket's space to the world's, in the pose of the moment. None when the model has no such socket.
    std::optional<Mat4> SocketMatrix(std::string_view socket) const;

    ModelHandle model;
    Material material;
    bool castsShadow = true;
    // `SeenThrough` for what must never be tinted by what fades in front of it, `GivesWay` for what fades so.
    Sight sight = Sight::Plain;

private:
    friend class Animator;

    Pose CurrentPose() const;

    Ref<Animator> animator;
};
