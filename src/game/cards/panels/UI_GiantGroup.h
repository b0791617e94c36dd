#pragma once

#include "game/ui/UIBase.h"

// The hub's page of groups, with a row for each.
class UI_GiantGroup : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh();

    Ref<ScrollView> groupScroll;
    Ref<Node> giantGroup_Content, giantGroupItem_go;

protected:
    void OnEnable() override { Refresh(); }
};
