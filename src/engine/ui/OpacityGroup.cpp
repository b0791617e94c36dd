/*
 * Answers whether controls on a node may respond, by asking the groups from the node up to the
 * root.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(OpacityGroup);

void OpacityGroup::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(alpha, blocksPointer, interactable);
}

bool OpacityGroup::AllowsInteraction(const Node& node)
{
    for (const Node* holder = &node; holder; holder = holder->Parent())
        if (const auto* group = holder->Peek<OpacityGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}
