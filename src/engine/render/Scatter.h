#pragma once

#include "engine/render/Visual.h"
#include "engine/render/model/Model.h"

// Strews scenery over an area about its node. One seed gives one arrangement. It makes no nodes and no colliders.
class Scatter : public Visual {
public:
    void Fields(FieldList& fields) override;
    void AddTo(SceneList& list) override;

private:
    struct Item {
        size_t model;
        Mat4 placement;
        Color tint;
    };

    void Arrange();
    bool HasRoomAt(Vec2 point) const;

    // Name one twice to have more of it.
    std::vector<ModelHandle> models;
    int count = 10, seed = 1;
    Vec2 area{10}, scale{0.8f, 1.2f};
    // Rectangles that stay bare, each [least x, least z, greatest x, greatest z] in the node's space.
    std::vector<Vec4> clear;
    // The least distance between two. Those that find no room are left out.
    float spacing = 0;
    // Each takes one of these, if there are any.
    std::vector<Color> tints;
    std::optional<std::vector<Item>> items;
};
