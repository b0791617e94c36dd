#pragma once

#include "game/ui/UIBase.h"

// How an online mode is played, in a popup that its confirmation closes.
class UI_ActivityTips : public UIBase {
public:
    // `content` is already in the player's language.
    static void Show(const std::string& content);

    void Fields(FieldList& fields) override;
    void showWithContent(const std::string& content);

    Ref<Text> tvContent;
    Ref<Button> btnConfirm;

private:
    void OnCreate() override;
};
