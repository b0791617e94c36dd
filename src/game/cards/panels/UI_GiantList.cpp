/*
 * Lists all giants in an owned and an unowned area, sorts the owned ones by rarity or star, and
 * shows the combined bonuses on a separate page. Refresh rebuilds every cell and applies the saved
 * sort; the sort buttons only reorder the cells in tempOwnList and save the choice. That list
 * therefore has to match the cells in the owned area.
 */
#include "game/cards/panels/UI_GiantList.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardUtils.h"
#include "game/cards/panels/UI_Giant.h"
#include "game/cards/panels/UI_GiantItem.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/CardData.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_GiantList);

void UI_GiantList::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(giantScroll, totalAdditionScroll, ownGiantList_Content, unOwnGiantList_Content, noneOwned, unOwnHeading,
           giantItem_go, giantDetailPage, totalAdditionPage);
    FIELDS(totalAddition_btn, totalAdditionBack_btn, sortByRarity_btn, sortByStar_btn, giantPoint_txt,
           TotalAddition_txt, sprites, chosenColor, otherColor);
}

void UI_GiantList::OnCreate()
{
    sortByRarity_btn->onClick.Add(this, &UI_GiantList::OnSortByRarityButtonDown);
    sortByStar_btn->onClick.Add(this, &UI_GiantList::OnSortByStarButtonDown);
    totalAddition_btn->onClick.Add(this, &UI_GiantList::OnTotalAdditionButtonDown);
    totalAdditionBack_btn->onClick.Add(this, &UI_GiantList::OnTotalAdditionBackButtonDown);
}

void UI_GiantList::Refresh()
{
    ownGiantList_Content->DestroyChildren();
    unOwnGiantList_Content->DestroyChildren();
    // The old entries refer to the cells destroyed above, and Sort would otherwise move them.
    tempOwnList.clear();
    giantPoint_txt->SetText(Word("GiantList.Points", Word("伟兔点"), CardData::Get().giantPoint));

    for (const auto& [id, giant] : CardManager::Instance().giantDict) {
        const bool isOwn = CardUtils::OwnGiant(id);
        Node& area = isOwn ? *ownGiantList_Content : *unOwnGiantList_Content;
        const Ref<UI_GiantItem> cell = giantItem_go->Clone(&area).Get<UI_GiantItem>();
        // isLast has no effect here, since showStar already hides add_img.
        cell->SetCard(id, isOwn, false, true);
        cell->SetActive(true);
        if (isOwn)
            tempOwnList.push_back(cell);
    }
    noneOwned->SetActive(tempOwnList.empty());
    unOwnHeading->SetActive(unOwnGiantList_Content->ChildCount() > 0);

    // Any other saved value leaves the order of giantDict and the look of the buttons unchanged.
    if (const int saved = CardData::Get().sortType; saved == ByRarity || saved == ByStar)
        Sort(SortType(saved));
    giantScroll->SetNormalizedPosition(Vertical, 1);
}

void UI_GiantList::OnSortByRarityButtonDown()
{
    Sort(ByRarity);
    // Sort has just stored the type that is saved here. Refresh sorts without saving, as it only
    // applies the stored type.
    GameManager::Save();
}

void UI_GiantList::OnSortByStarButtonDown()
{
    Sort(ByStar);
    GameManager::Save();
}

void UI_GiantList::Sort(SortType type)
{
    CardData::Get().sortType = type;
    SelectSortType(type);
    // The pair's second value breaks ties. By rarity, a giant at star 1 of 5 precedes one at 4 of
    // 4; by star, the order is reversed. Giants equal in both keep their order from giantDict.
    std::ranges::stable_sort(tempOwnList, std::greater(), [type](const Ref<UI_GiantItem>& cell) {
        const int maxStar = CardUtils::GetGiant(cell->CurGiantId).maxStar, star = CardUtils::GetStar(cell->CurGiantId);
        return type == ByRarity ? std::pair(maxStar, star) : std::pair(star, maxStar);
    });
    // Each cell in turn goes to the end, so after the loop the children stand in sorted order.
    for (const Ref<UI_GiantItem>& cell : tempOwnList)
        cell->GetNode().SetAsLastSibling();
}

void UI_GiantList::SelectSortType(SortType type)
{
    const Ref<Button>& chosen = type == ByRarity ? sortByRarity_btn : sortByStar_btn;
    // Both buttons need children with these two names, each carrying a Graphic.
    for (const Ref<Button>& button : {sortByRarity_btn, sortByStar_btn})
        for (const char* part : {"txt", "Arrow_img"})
            button->GetNode().Find(part)->Get<Graphic>()->SetColor(button == chosen ? chosenColor : otherColor);
    // The background belongs to the chosen button's parent; ByRarity takes sprite 0.
    chosen->GetNode().Parent()->Get<Image>()->SetSprite(sprites.at(type - ByRarity));
}

void UI_GiantList::OnTotalAdditionButtonDown()
{
    const std::string bonuses = CardUtils::GetAllEffecCombineDes();
    TotalAddition_txt->SetText(bonuses);
    // Without bonuses the text is hidden, but the page still opens.
    TotalAddition_txt->SetActive(!bonuses.empty());
    UIMgr::Find<UI_Giant>()->ShowOverRoot(*totalAdditionPage);
    totalAdditionScroll->SetNormalizedPosition(Vertical, 1);
}

void UI_GiantList::OnTotalAdditionBackButtonDown()
{
    // The page stays under the UI root, and the next opening brings it to the front again.
    totalAdditionPage->SetActive(false);
}
