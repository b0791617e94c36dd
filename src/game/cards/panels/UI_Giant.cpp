/*
 * Switches the hub between its four pages and keeps the tabs' red points current. The tab handlers
 * do their own work first, such as clearing an unlock flag or checking that the page is open to
 * the player, and then go through ShowTab, which sets all tabs and pages together. Pages that must
 * cover everything move under the UI root and are remembered in pagesOverRoot.
 */
#include "game/cards/panels/UI_Giant.h"

#include "engine/ui/Button.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_Card.h"
#include "game/cards/panels/UI_GiantAddition.h"
#include "game/cards/panels/UI_GiantGroup.h"
#include "game/cards/panels/UI_GiantList.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/Utils.h"
#include "game/data/CardData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_Giant);

void UI_Giant::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(cardPage, giantListPage, giantGroupPage, giantAdditionPage, card, giantList, giantGroup, giantAddition,
           card_btn, giantList_btn, giantGroup_btn, giantAddition_btn);
}

void UI_Giant::OnCreate()
{
    card_btn->onClick.Add(this, &UI_Giant::OnCardButtonDown);
    giantList_btn->onClick.Add(this, &UI_Giant::OnGiantListButtonDown);
    giantGroup_btn->onClick.Add(this, &UI_Giant::OnGiantGroupButtonDown);
    giantAddition_btn->onClick.Add(this, &UI_Giant::OnGiantAdditionButtonDown);
}

void UI_Giant::OnView()
{
    UIBase::OnView();
    OnCardButtonDown();
}

// A page moved to the root is no longer a child of the hub and would outlive it, so it is
// destroyed here unless it is already gone.
void UI_Giant::OnDestroy()
{
    for (const Ref<Node>& page : pagesOverRoot)
        if (page.IsAlive())
            page->Destroy();
}

void UI_Giant::OnCardButtonDown()
{
    ShowTab(card_btn);
}

void UI_Giant::OnGiantListButtonDown()
{
    // Cleared before ShowTab, whose red point refresh reads the flag, and saved so that the point
    // stays off after a restart.
    CardData::Get().unlockNewGiant = false;
    GameManager::Save();
    ShowTab(giantList_btn);
}

void UI_Giant::OnGiantGroupButtonDown()
{
    CardData::Get().unlockNewGroup = false;
    GameManager::Save();
    ShowTab(giantGroup_btn);
}

void UI_Giant::OnGiantAdditionButtonDown()
{
    constexpr int bronzeAge = 3;
    // Either condition is enough: at epoch 2 the page opens only with the unlock flag. Otherwise
    // the current tab stays and a popup gives the reason.
    if (PlayerData::Get().epoch >= bronzeAge || PlayerData::Get().unlockGiantAddition)
        ShowTab(giantAddition_btn);
    else
        Utils::ShowPopups(Word("进入青铜时代解锁伟人官职"), 2, false);
}

void UI_Giant::ShowTab(const Ref<Button>& chosen)
{
    for (const auto& [tab, page] : {std::pair{card_btn, cardPage},
                                    {giantList_btn, giantListPage},
                                    {giantGroup_btn, giantGroupPage},
                                    {giantAddition_btn, giantAdditionPage}}) {
        // The chosen tab cannot be tapped again while its page shows.
        tab->SetInteractable(tab != chosen);
        page->SetActive(tab == chosen);
    }
    RefreshRedPoint();
}

void UI_Giant::RefreshRedPoint()
{
    // The draw tab's point follows whether a draw is possible now, the other two follow saved
    // flags. The addition tab has no entry here.
    for (const auto& [tab, lit] : {std::pair{card_btn, CardUtils::CanDraw()},
                                   {giantList_btn, CardData::Get().unlockNewGiant},
                                   {giantGroup_btn, CardData::Get().unlockNewGroup}})
        tab->GetNode().Find("RedPoint_img")->SetActive(lit);
}

void UI_Giant::ShowOverRoot(Node& page)
{
    Node& root = UIMgr::Instance().UIRoot();
    // Only the first call moves and records the page; later calls find it under the root already,
    // so it is not listed twice.
    if (page.Parent() != &root) {
        page.SetParent(&root);
        pagesOverRoot.emplace_back(&page);
    }
    // Repeated on each call, because panels opened since the last one may lie above the page.
    page.SetAsLastSibling();
    page.SetActive(true);
}
