/*
 * Shows one industry's slot, either empty with its icon and an add sign or with its giant's card,
 * and opens the chooser for that industry when pressed. Refresh must come before a press, since it
 * stores the industry that the chooser gets and binds the button.
 */
#include "game/cards/panels/UI_CardSlot.h"
#include "game/core/Utils.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUtils.h"
#include "game/cards/SlotUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/cards/panels/UI_ChooseAdditionGiantPage.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/cards/panels/UI_GiantAddition.h"
#include "game/data/ConfigManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_CardSlot);

void UI_CardSlot::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(card_go, add_img, cardSlot_btn, slotIcon_img, title_txt, type_txt, rate_txt);
}

void UI_CardSlot::Refresh(int industryIndex)
{
    IndustryIndex = industryIndex;
    // Industries count from 1 and the configuration list from 0, so industry 1 reads entry 0.
    const SlotConfig& slot = ConfigManager::Instance().cardConfig.slotConfig.at(industryIndex - 1);
    const std::string giant = SlotUtils::GetGiant(industryIndex);
    slotIcon_img->SetSprite(slot.slotIcon);
    title_txt->SetText(slot.GetTitle());
    type_txt->SetText(slot.GetDes());
    // An empty slot gives the id "", for which the rate is 1.
    rate_txt->SetText(Utils::Times(CardUtils::GetRateStr(SlotUtils::GetRate(giant, industryIndex))));
    cardSlot_btn->onClick.Set(this, &UI_CardSlot::OnCardSlotButtonDown);

    add_img->SetActive(giant.empty());
    slotIcon_img->SetActive(giant.empty());
    card_go->SetActive(!giant.empty());
    // The card is filled only for a real giant, as there is no configuration to look up for "".
    if (!giant.empty())
        card_go->Show(giant);
}

void UI_CardSlot::OnCardSlotButtonDown()
{
    // The hub is used without a check, so it must be open whenever a slot can be pressed.
    UI_Giant& hub = *UIMgr::Find<UI_Giant>();
    Node& chooser = *hub.giantAddition->chooseAdditionGiantPage;
    hub.ShowOverRoot(chooser);
    chooser.Get<UI_ChooseAdditionGiantPage>()->Refresh(IndustryIndex);
}
