#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

// A row of stars, the first of which are lit. Its template is Kit/StarRow.
class StarRow : public Component {
public:
    void Fields(FieldList& fields) override;

    void Show(int lit, int count);
    // From 1.
    Node& Star(int number) const { return GetNode().Child(number); }

private:
    Ref<Node> star_go;
    Sprite unlockStar, lockStar;
};
