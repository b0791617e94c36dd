#pragma once

#include "game/ui/UIBase.h"

class GiantCard;

// A giant's cell in the chooser, with the multiplier that it would give in the slot.
class UI_GiantItem_Addition : public Component {
public:
    void Fields(FieldList& fields) override;
    void SetCard(const std::string& giantId, int industryIndex);

    std::string CurGiantId;
    Ref<GiantCard> card;
    // The giant sits in another slot, or in this one.
    Ref<Node> checkmark0_img, checkmark1_img;
    Ref<Button> giant_btn;
    Ref<Text> rate_txt;
};
