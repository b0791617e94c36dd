#pragma once

#include "game/ui/UIBase.h"

// A group's row: its name, its members, its effect and whether that is active.
class UI_GiantGroupItem : public Component {
public:
    void Fields(FieldList& fields) override;
    // Once, on a new row.
    void SetGroup(const std::string& id, bool isActivate);

    Ref<Node> content, giantItem_go;
    // The two looks of the row's frames.
    Ref<Node> frame_lock, frame_unlock;
    Ref<Text> name_txt, effectDes_txt, isActivate_txt;
};
