#pragma once

#include "game/ui/UIBase.h"

// Offers every owned giant for one slot, the best first.
class UI_ChooseAdditionGiantPage : public Component {
public:
    void Fields(FieldList& fields) override;

    // The page must be showing.
    void Refresh(int industryIndex);
    void Choose(const std::string& giantId);
    void OnCloseButtonDown() { SetActive(false); }

    int IndustryIndex = 0;
    Ref<ScrollView> chooserScroll;
    Ref<Node> giantItem_go, content;
    Ref<Button> close_btn;
    Ref<Text> title_txt;

protected:
    void OnCreate() override;

private:
    Routine Fill();
};
