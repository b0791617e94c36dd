/*
 * Moves its node up among its siblings after each frame's updates, past those without this
 * component or with a lower rank.
 */
#include "game/ui/KeepOnTop.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(KeepOnTop);

void KeepOnTop::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(rank);
}

void KeepOnTop::LateUpdate()
{
    Node& own = GetNode();
    const Node* parent = own.Parent();
    // A move makes the node's index equal to `index`, which ends the loop. An equal rank isn't
    // passed, so two such nodes don't swap places every frame.
    for (int index = parent ? parent->ChildCount() - 1 : -1; index > own.SiblingIndex(); --index) {
        const KeepOnTop* other = parent->Child(index).Peek<KeepOnTop>();
        if (!other || other->rank < rank)
            own.SetSiblingIndex(index);
    }
}
