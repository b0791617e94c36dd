/*
 * Celebrates the step into the next epoch while the player data still holds the old one. Each
 * activation plays the cheer and runs Refresh, which derives picture, title and soldiers from that
 * old number.
 */
#include "game/economy/panels/UI_EpochEvolve.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/military/MilitaryManager.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_EpochEvolve);

void UI_EpochEvolve::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(confirm_btn, epoch_img, title_txt, soldier_content, soldierItem);
}

void UI_EpochEvolve::OnCreate()
{
    confirm_btn->onClick.Add(this, &UI_EpochEvolve::OnConfirmButtonDown);
}

void UI_EpochEvolve::OnEnable()
{
    SoundMgr::Instance().PlaySound("slot_cheer");
    Refresh();
}

void UI_EpochEvolve::Refresh()
{
    // Epochs count from 1 but table rows from 0, so the old number picks the next epoch's row:
    // when leaving epoch 3, at(3) is the fourth row, and the soldiers are those of epoch 4. There
    // must be a next row, as at() throws otherwise.
    const int leaving = PlayerData::Get().epoch;
    epoch_img->SetSprite(fmt::format("Sprites/Main/epoch/{}", leaving));
    title_txt->SetText(Word("恭喜你进入x", Word(ConfigManager::Instance().epochConfig.at(leaving).name)));

    soldier_content->DestroyChildren();
    for (const std::string& id : MilitaryManager::Instance().GetAllSoldierIdByEpoch(leaving + 1))
        SetSoldierItem(soldierItem.Instantiate(soldier_content.Get()), id);
    soldier_content->Parent()->SetActive(soldier_content->ChildCount() > 0);
}

void UI_EpochEvolve::SetSoldierItem(Node& item, const std::string& soldierId)
{
    // A soldier without a config keeps the icon of the template.
    if (const EachSoldierConfig_AssetItem* soldier =
            MilitaryManager::Instance().GetSoldierAssetItemConfigById(soldierId))
        item.Find("Icon")->Get<Image>()->SetSprite(soldier->icon);
}

void UI_EpochEvolve::OnConfirmButtonDown()
{
    SetActive(false);
    UIMgr::Instance().CloseUI("UI_MainMission", false);
}
