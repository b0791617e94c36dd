#pragma once

#include "engine/scene/Component.h"

// A marker's label, moved into a layer over all the areas. It shows while its marker does, and goes with it.
class MarkerLabel : public Component {
public:
    void Follow(Node& marker, Node& layer);

private:
    void LateUpdate() override;

    Ref<Node> marker;
};
