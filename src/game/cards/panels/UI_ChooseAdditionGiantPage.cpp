/*
 * Fills the chooser for one slot with a cell for each owned giant, highest rate first, and passes
 * the tapped giant on to SlotUtils. Refresh stores the slot's number, which the sort, the cells
 * and the later tap all read, then starts a routine that adds the cells over several frames. A tap
 * assigns the giant, redraws the hub's slots and hides the page.
 */
#include "game/cards/panels/UI_ChooseAdditionGiantPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/SlotUtils.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/cards/panels/UI_GiantAddition.h"
#include "game/cards/panels/UI_GiantItem_Addition.h"
#include "game/data/ConfigManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_ChooseAdditionGiantPage);

void UI_ChooseAdditionGiantPage::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(chooserScroll, giantItem_go, content, close_btn, title_txt);
}

void UI_ChooseAdditionGiantPage::OnCreate()
{
    close_btn->onClick.Add(this, &UI_ChooseAdditionGiantPage::OnCloseButtonDown);
}

// `industryIndex` counts from 1, so slot 1 reads slotConfig entry 0; a number outside the config
// makes at() throw.
void UI_ChooseAdditionGiantPage::Refresh(int industryIndex)
{
    IndustryIndex = industryIndex;
    title_txt->SetText(ConfigManager::Instance().cardConfig.slotConfig.at(industryIndex - 1).GetTitle());
    // An earlier fill may still be waiting for its next frame and would add its cells to the new
    // ones, so it ends before the content is emptied.
    StopAllRoutines();
    content->DestroyChildren();
    StartRoutine(Fill());
    chooserScroll->SetNormalizedPosition(Vertical, 1);
}

Routine UI_ChooseAdditionGiantPage::Fill()
{
    constexpr int cellsPerFrame = 20;
    std::vector<std::string> giants = CardManager::Instance().OwnedGiants();
    // Giants with equal rates keep the order that OwnedGiants gave them.
    std::ranges::stable_sort(giants, std::greater(),
                             [this](const std::string& id) { return SlotUtils::GetRate(id, IndustryIndex); });

    for (const std::string& id : giants) {
        const Ref<UI_GiantItem_Addition> cell = giantItem_go->Clone(content.Get()).Get<UI_GiantItem_Addition>();
        cell->SetCard(id, IndustryIndex);
        // The handler keeps its own copy of the id, because `giants` is gone once the routine
        // ends.
        cell->giant_btn->onClick.Set(this, [this, id] { Choose(id); });
        cell->SetActive(true);
        // Spreads the cloning: 45 giants in an empty content come in batches of 20, 20 and 5.
        if (content->ChildCount() % cellsPerFrame == 0)
            co_await NextFrame();
    }
}

void UI_ChooseAdditionGiantPage::Choose(const std::string& giantId)
{
    SlotUtils::Choose(IndustryIndex, giantId);
    UIMgr::Find<UI_Giant>()->giantAddition->Refresh();
    SetActive(false);
}
