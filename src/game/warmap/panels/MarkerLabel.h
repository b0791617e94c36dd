#pragma once

#include "engine/scene/Component.h"

// A marker's label, moved into a layer over all the areas and the avatar. It shows while its marker does, and goes
// with it. Its pivot stays `rise` canvas units above the marker's foot.
class MarkerLabel : public Component {
public:
    void Follow(Node& marker, Node& layer, float rise = 2);

private:
    void LateUpdate() override;

    Ref<Node> marker;
    float rise = 2;
};
