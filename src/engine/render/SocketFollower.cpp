/*
 * Copies a socket's place to the node on enabling and at each late update.
 */
#include "engine/render/SocketFollower.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(SocketFollower);

void SocketFollower::Fields(FieldList& fields)
{
    Component::Fields(fields);
    REQUIRED_FIELDS(socket);
    FIELDS(turns);
}

void SocketFollower::Follow()
{
    Node& node = GetNode();
    // The search starts at the parent, so a model on this very node is not considered.
    const Ref<ModelRenderer> owner = node.Parent() ? node.Parent()->GetInParents<ModelRenderer>() : nullptr;
    const auto matrix = owner ? owner->SocketMatrix(socket) : std::nullopt;
    if (!matrix) {
        SetEnabled(false);
        throw DataError(fmt::format("no model above it has the socket \"{}\"", socket));
    }
    node.SetPosition((*matrix)[3]);
    const Vec3 up = (*matrix)[1], ahead = (*matrix)[2];
    // Axes that are parallel or shrunk to nothing give no rotation, so the node keeps its last
    // one.
    if (turns && glm::cross(up, ahead) != Vec3(0))
        node.SetRotation(glm::quatLookAtLH(glm::normalize(ahead), glm::normalize(up)));
}
