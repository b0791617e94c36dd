/*
 * Lists the portraits that the player may wear, anew on each view, and stores the chosen one. The
 * sprite's path is the whole identity of a portrait: it loads the picture, marks the current one
 * and is what gets saved. A choice saves, refreshes the panels that show the portrait and then
 * disposes of this one.
 */
#include "game/progression/panels/UI_SelectPortrait.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cards/CardManager.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/UI_Main.h"
#include "game/military/MilitaryManager.h"
#include "game/progression/panels/UI_Info.h"
#include "game/ui/UIMgr.h"

REGISTER_COMPONENT(UI_SelectPortrait);

std::vector<std::string> UI_SelectPortrait::GetAllPortraitResPath()
{
    std::vector<std::string> paths;
    // Epoch 5 with 3 epochs open gives 3, and the lower bound of 1 offers the first epoch's
    // soldiers in any case.
    const int lastEpoch = std::max(1, std::min(PlayerData::Get().epoch, Config::Get().openEpochLevel));
    for (int epoch = 1; epoch <= lastEpoch; ++epoch)
        for (const std::string& id : MilitaryManager::Instance().GetAllSoldierIdByEpoch(epoch))
            paths.push_back("Sprites/Soldier/" + id);
    for (const std::string& id : CardManager::Instance().OwnedGiants())
        paths.push_back("Sprites/Portrait/Portrait_" + id);
    return paths;
}

void UI_SelectPortrait::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(portraitItem, portraitContent, close_btn);
}

void UI_SelectPortrait::OnCreate()
{
    close_btn->onClick.Add(this, &UI_SelectPortrait::Dispose);
}

void UI_SelectPortrait::OnView()
{
    UIBase::OnView();
    portraitContent->DestroyChildren();
    for (const std::string& path : GetAllPortraitResPath())
        SetPortraitItem(portraitItem->Clone(&*portraitContent), path);
}

void UI_SelectPortrait::SetPortraitItem(Node& item, const std::string& path)
{
    item.SetActive(true);
    item.Find("Picture")->Get<Image>()->SetSprite(Sprite::Find(path));
    // Whole paths are compared, so a change to how GetAllPortraitResPath builds them would leave
    // portraits saved earlier without a mark.
    item.Find("Checkmark_img")->SetActive(path == PlayerData::Get().portraitPath);
    // The path is copied, because the list it comes from ends with OnView.
    item.Get<Button>()->onClick.Set(this, [this, path] { Choose(path); });
}

void UI_SelectPortrait::Choose(const std::string& path)
{
    PlayerData::Get().portraitPath = path;
    GameManager::Save();
    UIMgr::Find<UI_Main>()->RefreshPortrait();
    // UI_Info may be absent and is checked, whereas UI_Main is taken to be there.
    if (const Ref<UI_Info> info = UIMgr::Find<UI_Info>())
        info->RefreshPortrait();
    // Comes last, because path belongs to the handler of a button in this panel and may go with
    // it.
    Dispose();
}

void UI_SelectPortrait::Dispose()
{
    UIMgr::Instance().DisposeUI(Identity());
}
