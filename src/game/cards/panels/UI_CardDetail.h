#pragma once

#include "game/ui/UIBase.h"

class GiantCard;

// Presents one giant's card as it is first gained, whether or not the player has it.
class UI_CardDetail : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void Refresh(const std::string& giantId);
    void OnCloseButtonDown();
    // The card as it first shows, and what its giant does.
    static void Present(const std::string& giantId, GiantCard& card, Text& des, Text& effectName, Text& effectDes);

    Ref<GiantCard> card;
    Ref<Text> des_txt, effectName_txt, effectDes_txt;
    Ref<Button> close_btn;

private:
    void OnCreate() override;
    void OnEnable() override;
};
