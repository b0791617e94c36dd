/*
 * Passes the player's choice to the callback given to Show. Answering does not clear the callback,
 * so another tap while the panel stays open calls it again.
 */
#include "game/online/panels/UI_Network.h"

#include "engine/ui/Button.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Network);

void UI_Network::Show(std::function<void(NetworkType)> network)
{
    UIMgr::Open<UI_Network>()->retryCbk = std::move(network);
}

void UI_Network::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(btnClose, btnRetry);
}

void UI_Network::OnCreate()
{
    btnClose->onClick.Add(this, [this] { Answer(NetworkType::CLOSE); });
    btnRetry->onClick.Add(this, [this] { Answer(NetworkType::RETRY); });
}

void UI_Network::Answer(NetworkType choice)
{
    if (retryCbk)
        retryCbk(choice);
}
