/*
 * Draws a cell of the chooser: the giant at its current star, its rate for the given slot and a
 * mark if it is already placed.
 */
#include "game/cards/panels/UI_GiantItem_Addition.h"
#include "game/core/Utils.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cards/CardUtils.h"
#include "game/cards/SlotUtils.h"
#include "game/cards/panels/GiantCard.h"

REGISTER_COMPONENT(UI_GiantItem_Addition);

void UI_GiantItem_Addition::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(card, checkmark0_img, checkmark1_img, giant_btn, rate_txt);
}

void UI_GiantItem_Addition::SetCard(const std::string& giantId, int industryIndex)
{
    CurGiantId = giantId;
    card->Show(giantId, CardUtils::GetStar(giantId));
    // The rate depends on the slot as well as the giant, so a cell is valid only for the slot it
    // was filled for.
    rate_txt->SetText(Utils::Times(CardUtils::GetRateStr(SlotUtils::GetRate(giantId, industryIndex))));
    // The two marks exclude each other, and any other state leaves both off.
    const int state = SlotUtils::GetSlotGiantState(industryIndex, giantId);
    checkmark0_img->SetActive(state == SlotUtils::inAnotherSlot);
    checkmark1_img->SetActive(state == SlotUtils::inThisSlot);
}
