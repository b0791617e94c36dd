#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/UIBase.h"

class UI_GiantItem;

// The hub's page of all giants: the owned ones in the chosen order, then the others. It also opens the page of all
// bonuses.
class UI_GiantList : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh();
    void OnSortByRarityButtonDown();
    void OnSortByStarButtonDown();
    void OnTotalAdditionButtonDown();
    void OnTotalAdditionBackButtonDown();

    Ref<ScrollView> giantScroll, totalAdditionScroll;
    Ref<Node> ownGiantList_Content, unOwnGiantList_Content, noneOwned, unOwnHeading;
    Ref<Node> giantItem_go, giantDetailPage, totalAdditionPage;
    Ref<Button> totalAddition_btn, totalAdditionBack_btn, sortByRarity_btn, sortByStar_btn;
    Ref<Text> giantPoint_txt, TotalAddition_txt;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    // As CardData keeps it.
    enum SortType { ByRarity = 1, ByStar = 2 };

    void Sort(SortType type);
    void SelectSortType(SortType type);

    // What lies behind the two sort buttons, for each order.
    std::vector<Sprite> sprites;
    Color chosenColor, otherColor;
    std::vector<Ref<UI_GiantItem>> tempOwnList;
};
