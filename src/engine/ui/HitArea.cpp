/*
 * Reuses a graphic the node already has, so a second call adds nothing.
 */
#include "engine/ui/HitArea.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(HitArea);

void HitArea::Ensure(Node& node)
{
    if (Graphic* graphic = node.Peek<Graphic>())
        graphic->blocksPointer = true;
    else
        node.Add<HitArea>();
}
