#pragma once

#include "game/ui/UIBase.h"

// Lists every miracle: those that wait to be activated, then the activated ones, then those still to be found.
class UI_Miracle : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;
    void OnDisView() override;
    void RefreshUI() override;

    Ref<Node> Content;
    Ref<Button> Back;

private:
    void OnCreate() override;
};
