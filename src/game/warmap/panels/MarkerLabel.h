#pragma once

#include "engine/scene/Component.h"

// A marker's label, moved into a layer over all the areas and the avatar, where the layer's MapLabels places it. It
// goes with its marker.
class MarkerLabel : public Component {
public:
    // Keeps the place that the label has beside the marker now as the one it prefers.
    void Follow(Node& marker, Node& layer);

    Ref<Node> marker;
    // Where the label's pivot prefers to stand, from the middle of the marker's foot, in the marker's units.
    Vec2 offset{0};
};

// Lays the labels of its children out in each frame: each stays beside its marker and nearer to it than to any other,
// clear of the other labels, of the avatar and its level, and where it can of the other markers; it shows whole in the
// part of the view that the War tab's frame and farm button leave, or not at all.
class MapLabels : public Component {
private:
    void LateUpdate() override;
};

// What is drawn of a marker, its label apart, in the space of `space`.
Rect PictureOf(const Node& marker, const Node& space);
