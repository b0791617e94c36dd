/*
 * Draws a giant's cell for the list or a group's row, the `showStar` flag telling the two apart,
 * and opens the detail page on a tap.
 */
#include "game/cards/panels/UI_GiantItem.h"

#include "engine/ui/Button.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/GiantCard.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/cards/panels/UI_GiantDetail.h"
#include "game/cards/panels/UI_GiantList.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_GiantItem);

void UI_GiantItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(card, cardlock_img, add_img, RedPoint_img, giant_btn);
}

void UI_GiantItem::SetCard(const std::string& id, bool isOwn, bool isLast, bool showStar)
{
    CurGiantId = id;
    card->SetActive(isOwn);
    if (isOwn)
        card->Show(id, showStar ? CardUtils::GetStar(id) : 0);
    cardlock_img->SetActive(!isOwn);
    // Marks a further member to follow, so it appears only in a group's row and not on the last
    // cell.
    add_img->SetActive(!showStar && !isLast);
    RedPoint_img->SetActive(showStar && CardUtils::CanUpgrade(id));
    giant_btn->SetEnabled(isOwn && showStar);
    // Set even on cells whose button is disabled; the line above decides whether a tap reaches it.
    giant_btn->onClick.Set(this, [id] { OnGiantButtonDown(id); });
}

void UI_GiantItem::OnGiantButtonDown(const std::string& id)
{
    UI_Giant& hub = *UIMgr::Find<UI_Giant>();
    Node& page = *hub.giantList->giantDetailPage;
    // The detail page belongs to the list but must cover the whole hub, so it is moved to the root
    // before it is filled.
    hub.ShowOverRoot(page);
    page.Get<UI_GiantDetail>()->Refresh(id);
}
