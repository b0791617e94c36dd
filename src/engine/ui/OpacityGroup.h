#pragma once

#include "engine/scene/Component.h"

// Fades its node and all below it, and can take them out of the pointer's reach. Nested groups multiply.
class OpacityGroup : public Component {
public:
    void Fields(FieldList& fields) override;

    // False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    float alpha = 1;
    // When false, the pointer passes through the whole group.
    bool blocksPointer = true;
    // When false, the group still catches the pointer but its controls do not respond.
    bool interactable = true;
};
