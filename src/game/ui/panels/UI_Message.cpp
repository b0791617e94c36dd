/*
 * Opens the panel and fills it with a text and a callback, which gets true from the confirm button
 * and false from the close button.
 */
#include "game/ui/panels/UI_Message.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Message);

void UI_Message::Show(std::string_view message, Answer confirmCB, bool ignoreClose)
{
    UIMgr::Open<UI_Message>()->ShowMessage(message, std::move(confirmCB), ignoreClose);
}

void UI_Message::Tell(std::string_view message)
{
    // The panel is looked up only when the player answers, so the callback holds no pointer to it.
    const auto close = [](bool) { UIMgr::Find<UI_Message>()->CloseSelf(true); };
    Show(message, close, true);
}

void UI_Message::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(tvMessage, btnConfirm, btnClose);
}

void UI_Message::ShowMessage(std::string_view message, Answer confirmCB, bool ignoreClose)
{
    tvMessage->SetText(message);
    btnClose->SetActive(!ignoreClose);
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!confirmCB)
        confirmCB = [](bool) {};
    btnClose->onClick.Set(this, [confirmCB] { confirmCB(false); });
    btnConfirm->onClick.Set(this, [confirmCB] { confirmCB(true); });
}
