/*
 * Gets the player's name and hands it to a callback, from the saved records or through a panel.
 * OpenName tries the arena name, then the general one, and falls back on AskName, which stores the
 * callback in the panel. A confirmed name leaves the panel open with its button off, until
 * CloseName removes it or ResetButtonState allows another try.
 */
#include "game/online/panels/UI_Name.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/MonoExtension.h"
#include "game/data/Records.h"
#include "game/ui/TipManager.h"
#include "game/ui/UIMgr.h"
#include "protocol/PlayerNames.h"

REGISTER_COMPONENT(UI_Name);

void UI_Name::OpenName(Callback ctx)
{
    std::string name = ArenaData::Get().arenaUserName;
    if (name.empty())
        name = PlayerData::Get().userName;
    if (name.empty())
        return AskName(std::move(ctx));
    // Closes before answering: a callback that opens the panel again through AskName would
    // otherwise have it closed at once.
    CloseName();
    if (ctx)
        ctx(name);
}

void UI_Name::AskName(Callback ctx)
{
    const Ref<UI_Name> panel = UIMgr::Open<UI_Name>();
    panel->confirmCbk = std::move(ctx);
    panel->tvName->Focus();
    panel->btnConfirm->SetInteractable(true);
}

void UI_Name::CloseName()
{
    if (UIMgr::Find<UI_Name>())
        UIMgr::Instance().CloseUI("UI_Name", true);
}

void UI_Name::ResetButtonState()
{
    if (const Ref<UI_Name> panel = UIMgr::Find<UI_Name>())
        panel->btnConfirm->SetInteractable(true);
}

void UI_Name::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(tvName, btnConfirm, btnClose);
}

void UI_Name::OnCreate()
{
    btnConfirm->onClick.Add(this, &UI_Name::ConfirmName);
    btnClose->onClick.Add(this, &UI_Name::Cancel);
}

std::optional<std::string> UI_Name::Vetted(std::string_view typed, std::string_view emptyWord)
{
    // The server's own rule, so that the player hears at once what the server would answer.
    PlayerNames::Checked name = PlayerNames::Check(typed, PlayerNames::ServerWords::Shipped());
    // An empty name gets the caller's word; other faults become the matching error code and are
    // explained like a server answer.
    if (name.fault == PlayerNames::Fault::Empty)
        TipManager::Instance().ShowNotification(Word(emptyWord));
    else if (!name.Passes())
        TipManager::Instance().ShowNotification(
            MonoExtension::Explain(ResponseStatus{.code = int(PlayerNames::ErrorOf(name.fault))}));
    else
        return std::move(name.name);
    return std::nullopt;
}

void UI_Name::ConfirmName()
{
    const std::optional<std::string> name = Vetted(tvName->GetText(), "昵称不能为空");
    if (!name)
        return;
    // Turned off before the callback runs, because the callback may call ResetButtonState, which
    // this line would otherwise undo. The callback stays stored for a second try.
    btnConfirm->SetInteractable(false);
    if (confirmCbk)
        confirmCbk(*name);
}

void UI_Name::Cancel()
{
    // Taken out of the panel first, so that it can still run once the panel is closed.
    const Callback cbk = std::exchange(confirmCbk, {});
    CloseName();
    if (cbk)
        cbk("");
}
