/*
 * Lists the milestones not yet reached, for all industries or for the selected one. Every change
 * of tab goes through Select, which stores the id, redraws the tabs and the list, and scrolls to
 * the top. Rows are borrowed from an object pool and handed back before the list is filled again.
 */
#include "game/economy/panels/UI_History.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/EasyObjectPool.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/panels/EquipmentItem.h"

#include <ranges>

REGISTER_COMPONENT(UI_History);

void UI_History::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(TabGroup, btnAll, Content, selectedLook, unselectedLook);
}

void UI_History::OnCreate()
{
    // The bound is inclusive because id 0 is the button for all: five industry buttons make ids 0
    // to 5.
    for (int id = 0; id <= std::ssize(TabGroup); ++id)
        TabOf(id).onClick.Add(this, [this, id] { Select(id); });
}

void UI_History::OnView()
{
    UIBase::OnView();
    Select(0);
}

void UI_History::Select(int id)
{
    selected = id;
    RefreshUI();
    Content->GetInParents<ScrollView>()->SetNormalizedPosition(Vertical, 1);
}

void UI_History::RefreshUI()
{
    // UI_Intensify refreshes this page even while another tab is in front. Nothing is lost by
    // leaving here, since opening the tab calls OnView, which draws everything.
    if (!IsActive())
        return;
    for (int id = 0; id <= std::ssize(TabGroup); ++id)
        DrawTab(id);
    ListMilestones();
}

void UI_History::DrawTab(int id)
{
    const TabLook& look = id == selected ? selectedLook : unselectedLook;
    Button& tab = TabOf(id);
    tab.SetInteractable(id != selected);
    tab.GetNode().Get<Image>()->SetSprite(look.sprite);
    Text& label = *tab.GetNode().GetInChildren<Text>();
    label.SetText(ObjectCap::GetIndustryName(id));
    label.SetColor(look.textColor);
    label.SetOutline(look.outline, look.outlineColor);
}

void UI_History::ListMilestones()
{
    // The children are held in a separate vector, so handing rows back cannot disturb the loop.
    const std::vector<Ref<Node>> rows = Content->Children();
    for (const Ref<Node>& row : rows | std::views::reverse)
        if (row->IsActive())
            EasyObjectPool::Instance().ReturnObjectToPool(*row);

    const ConfigManager& config = ConfigManager::Instance();
    const PlayerData& player = PlayerData::Get();
    if (selected == 0) {
        for (const auto& [level, milestone] : config.AllLevelUps)
            if (std::ranges::count(player.allLevelUpUnlock, level) == 0)
                EquipmentItem::Take(*Content).SetUp(milestone);
        return;
    }
    for (const auto& [level, milestone] : config.industryLevelAdd.at(selected))
        if (level > player.getIndustryUnlock(selected))
            EquipmentItem::Take(*Content).SetUp(selected, milestone);
}
