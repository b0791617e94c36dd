/*
 * Builds the Army tab and the evolve page that opens over it. Choosing a type rebuilds the list: a
 * banner for each epoch, with the type's panel inserted after the banner of its own epoch.
 * Confirming on the evolve page evolves the type through MilitaryManager and rebuilds the tab from
 * the epoch that it then reports.
 */
#include "game/military/panels/UI_Military.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/core/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/military/MilitaryManager.h"
#include "game/military/panels/UI_Military_PanelUnlock.h"
#include "game/ui/LocalizationtText.h"

REGISTER_COMPONENT(UI_Military);
REGISTER_COMPONENT(UI_Military_PanelLock);
REGISTER_COMPONENT(UI_SoldierEvolve);

void UI_Military::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(content, selectType_btn, soldierEvolvePage, panelLock, panelUnlock);
}

void UI_Military::OnCreate()
{
    // Each handler holds its own copy of the number, so the buttons stand for types 1, 2, 3 and so
    // on in list order.
    for (int type = 1; const Ref<Button>& button : selectType_btn)
        button->onClick.Add(this, [this, type = type++] { OnSelectTypeButtonDown(type); });
}

void UI_Military::OnView()
{
    UIBase::OnView();
    OnSelectTypeButtonDown(1);
}

void UI_Military::OnSelectTypeButtonDown(int type)
{
    // A refusal leaves before CurSelectSoldierType changes, so the former type stays on view.
    if (type > 2 && MilitaryManager::Instance().GetSoldierTypeCountByEpoch() <= 2)
        return Utils::ShowPopups(Word("进入石器时代解锁该兵种"), 2, false);
    CurSelectSoldierType = type;
    for (int i = 0; i < std::ssize(selectType_btn); ++i)
        selectType_btn[i]->SetInteractable(i + 1 != type);
    Refresh();
    // Clears a refusal left over from an earlier tap.
    Utils::ClearAllPopups();
}

void UI_Military::Refresh()
{
    for (const Ref<Node>& panel : std::exchange(tempList, {}))
        panel->Destroy();
    const auto add = [this](const Component& pattern) -> Node& {
        Node& panel = pattern.GetNode().Clone(&*content);
        panel.SetActive(true);
        return *tempList.emplace_back(panel);
    };

    const int typeEpoch = MilitaryManager::GetTypeEpoch(CurSelectSoldierType);
    const int totalEpochs = MilitaryManager::Instance().GetTotalEpoch();
    for (int epoch = 1; epoch <= totalEpochs; ++epoch) {
        add(*panelLock).Get<UI_Military_PanelLock>()->Refresh(epoch, epoch == typeEpoch);
        if (epoch == typeEpoch)
            add(*panelUnlock).Get<UI_Military_PanelUnlock>()->Refresh(CurSelectSoldierType, false);
    }

    ScrollView& list = *content->GetInParents<ScrollView>();
    list.SetNormalizedPosition(Vertical, 1);
    // The panel's index equals its epoch: for epoch 2 the list begins with banner 1, banner 2 and
    // the panel, at 0, 1 and 2. An epoch above the total adds no panel, and at() throws.
    list.Reveal(*tempList.at(typeEpoch));
    RefreshRedPoints();
}

void UI_Military::RefreshRedPoints()
{
    for (int i = 0; i < std::ssize(selectType_btn); ++i)
        selectType_btn[i]->GetNode().Find("RedPoint_img")->SetActive(MilitaryManager::Instance().CanAct(i + 1));
}

void UI_Military_PanelLock::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(bg_sprites, bg_img, frame_img, epochName_txt);
}

void UI_Military_PanelLock::Refresh(int epoch, bool isCurrent)
{
    // Epochs count from 1, the sprites and the config rows from 0, and each epoch needs an entry
    // in both.
    bg_img->SetSprite(bg_sprites.at(epoch - 1));
    BindWord(*epochName_txt, ConfigManager::Instance().epochConfig.at(epoch - 1).name);
    frame_img->SetActive(!isCurrent);
}

void UI_SoldierEvolve::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(soldierItem, curEpoch_content, nextEpoch_content, confirm_btn, btnClose);
}

void UI_SoldierEvolve::OnCreate()
{
    btnClose->onClick.Add(this, [this] { SetActive(false); });
    confirm_btn->onClick.Add(this, [this] {
        // Evolving comes first, so that the refresh reads the new state.
        MilitaryManager::Instance().Evolve(CurSelectSoldierType);
        GetNode().GetInParents<UI_Military>()->Refresh();
        SetActive(false);
    });
}

void UI_SoldierEvolve::OnEnable()
{
    // Above the main screen's bar.
    GetNode().SetAsLastSibling();
    SoundMgr::Instance().PlaySound("slot_cheer");
}

void UI_SoldierEvolve::Refresh(int type)
{
    // Fill reads this field, and so does the confirm button later.
    CurSelectSoldierType = type;
    Fill(*curEpoch_content, MilitaryManager::GetTypeEpoch(type));
    Fill(*nextEpoch_content, MilitaryManager::GetTypeEpoch(type) + 1);
}

void UI_SoldierEvolve::Fill(Node& row, int epoch)
{
    const MilitaryManager& army = MilitaryManager::Instance();
    // Empties the row, so the pattern soldierItem must not lie in it.
    row.DestroyChildren();
    for (const std::string& id : army.GetSoldierIdByTypeAndEpoch(CurSelectSoldierType, epoch)) {
        Node& item = soldierItem->Clone(&row);
        item.SetActive(true);
        // Without an asset the pattern's own icon stays.
        if (const auto* asset = army.GetSoldierAssetItemConfigById(id))
            item.Find("Icon")->Get<Image>()->SetSprite(asset->icon);
        BindWord(*item.GetInChildren<Text>(), army.GetSoldierCsvConfigById(id).name);
    }
}
