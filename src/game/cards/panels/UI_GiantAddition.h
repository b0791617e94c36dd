#pragma once

#include "engine/scene/Node.h"

// The hub's page of the ten slots.
class UI_GiantAddition : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh();

    Ref<Node> cardSlot_go, chooseAdditionGiantPage;

protected:
    void OnEnable() override { Refresh(); }

private:
    std::vector<Ref<Node>> tempList;
};
