#pragma once

#include "game/ui/UIBase.h"

class GiantCard;

// One industry's slot: its office, the giant who holds it, and the multiplier that this gives.
class UI_CardSlot : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh(int industryIndex);
    void OnCardSlotButtonDown();

    int IndustryIndex = 0;
    Ref<GiantCard> card_go;
    Ref<Node> add_img;
    Ref<Button> cardSlot_btn;
    Ref<Image> slotIcon_img;
    Ref<Text> title_txt, type_txt, rate_txt;
};
