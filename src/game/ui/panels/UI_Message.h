#pragma once

#include "game/ui/UIBase.h"

// Asks the player to confirm something. Neither button closes it: the callback does, when it wants to.
class UI_Message : public UIBase {
public:
    using Answer = std::function<void(bool confirmed)>;

    static void Show(std::string_view message, Answer confirmCB, bool ignoreClose = false);
    // Tells the player something, and closes when it is confirmed.
    static void Tell(std::string_view message);

    void Fields(FieldList& fields) override;
    void ShowMessage(std::string_view message, Answer confirmCB, bool ignoreClose);

    Ref<Text> tvMessage;
    Ref<Button> btnConfirm, btnClose;
};
