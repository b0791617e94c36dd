#pragma once

#include "game/ui/UIBase.h"

// Offers a plain revolution, or a super one for an advert.
class UI_RevolutionChoosePanel : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    Ref<Button> revolution_btn, superRevolution_btn, close_btn;
    Ref<Node> Frame;

private:
    void OnCreate() override;
    void Revolve(bool isSuper);
};
