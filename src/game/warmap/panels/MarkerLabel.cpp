#include "game/warmap/panels/MarkerLabel.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(MarkerLabel);

void MarkerLabel::Follow(Node& owner, Node& layer, float height)
{
    marker = &owner;
    rise = height;
    GetNode().SetParent(&layer, Keep::World);
}

void MarkerLabel::LateUpdate()
{
    if (!marker) {
        GetNode().Destroy();
        return;
    }
    GetNode().SetPosition(marker->ToWorld({0, marker->LocalRect().min.y + rise, 0}));
}
