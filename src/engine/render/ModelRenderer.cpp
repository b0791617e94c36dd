/*
 * Hands the model to the scene list with its node's matrix and current pose. Sockets are placed by
 * the same two, so what is attached there follows the model as drawn.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/motion/Animator.h"
#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::Fields(FieldList& fields)
{
    Visual::Fields(fields);
    REQUIRED_FIELDS(model);
    FIELDS(material, castsShadow, sight);
}

void ModelRenderer::AddTo(SceneList& list)
{
    if (model)
        list.AddModel(model, GetNode().WorldMatrix(), material, CurrentPose(), castsShadow, sight);
}

std::optional<Mat4> ModelRenderer::SocketMatrix(std::string_view socket) const
{
    const Model::Socket* found = model ? model->FindSocket(socket) : nullptr;
    if (!found)
        return std::nullopt;
    return model->PoseSocket(CurrentPose(), GetNode().WorldMatrix(), *found);
}

// Without an Animator the pose is an empty one.
Pose ModelRenderer::CurrentPose() const
{
    return animator ? animator->CurrentPose() : Pose();
}
