/*
 * Builds the mission page anew on each view: the epoch's header, one row per configured mission,
 * the finished rows moved to the end, and the button into the next epoch. The rows hang under
 * content and are also kept in tempList, which Sort walks. Entering the next epoch swaps the two
 * pages first and only then changes the epoch.
 */
#include "game/progression/panels/UI_MainMission.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/data/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/panels/RevolutionPage.h"
#include "game/progression/MainMissionManager.h"
#include "game/progression/MainMissionUtils.h"
#include "game/progression/panels/UI_MMItem.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_MainMission);

namespace {

constexpr float openTime = 0.1f;

std::string EpochName(int epoch)
{
    // Epochs count from 1, so epoch 1 reads entry 0; one past the table makes at() throw.
    return Word(ConfigManager::Instance().epochConfig.at(epoch - 1).name);
}

} // namespace

void UI_MainMission::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(mainMissionPage, epochEvolvePage, content, enterNewEpoch_btn, close_btn, mmItem1, mmItem2, epochName_txt,
           hint_txt, epoch_img, landscape_img, epochIcon_sprite, landscape_sprite);
}

void UI_MainMission::OnCreate()
{
    enterNewEpoch_btn->onClick.Add(this, &UI_MainMission::OnEnterNewEpochButtonDown);
    close_btn->onClick.Add(this, &UI_MainMission::OnCloseButtonDown);
}

void UI_MainMission::OnView()
{
    // First, because that page cheers whenever it comes into view.
    epochEvolvePage->SetActive(false);
    mainMissionPage->SetActive(true);
    UIBase::OnView();
    EffectExtension::ZoomEffect_Bounce(mainMissionPage, openTime);
    RevolutionPage::HideLight();
    Refresh();
}

void UI_MainMission::Refresh()
{
    RefreshEpoch();
    // The nodes and tempList go together, or Sort would walk rows that are already destroyed.
    content->DestroyChildren();
    tempList.clear();
    for (const MainMissionConfig& mission : MainMissionManager::Instance().GetMMConfig()) {
        const TemplatePath& kind = mission.type == MainMissionType::UnlockMiricle ? mmItem2 : mmItem1;
        UI_MMItem1& row = kind.Instantiate<UI_MMItem1>(content.Get());
        // The call is virtual, so a row made from mmItem2 also fills its miracles through this
        // base reference.
        row.RefreshMainMissionItem(mission.type);
        tempList.emplace_back(&row);
    }
    Sort();
    RefreshEnterButton();
}

void UI_MainMission::RefreshEpoch()
{
    const int epoch = PlayerData::Get().epoch;
    epoch_img->SetSprite(epochIcon_sprite.at(epoch - 1));
    landscape_img->SetSprite(landscape_sprite.at(epoch - 1));
    epochName_txt->SetText(EpochName(epoch));
    const bool isLast = epoch >= Config::Get().openEpochLevel;
    // Only the chosen branch is evaluated, so at the last open epoch no name is looked up for an
    // epoch beyond it.
    hint_txt->SetText(isLast ? Word("Mission.LastHint") : Word("Mission.Hint", EpochName(epoch + 1)));
}

void UI_MainMission::Sort()
{
    // Each finished row goes to the very end in turn, so both groups keep the order of the config:
    // A done, B open, C done becomes B, A, C. tempList itself keeps its order.
    for (const Ref<UI_MMItem1>& row : tempList)
        if (MainMissionUtils::IsComplete(row->CurType))
            row->GetNode().SetAsLastSibling();
}

void UI_MainMission::RefreshEnterButton()
{
    // One answer drives the button, its label and its red point, so the three cannot disagree.
    const bool isComplete = MainMissionUtils::IsAllComplete();
    enterNewEpoch_btn->SetInteractable(isComplete);
    enterNewEpoch_btn->GetNode().GetInChildren<Text>()->SetText(Word(isComplete ? "进入新时代" : "未完成"));
    enterNewEpoch_btn->GetNode().Find("RedPoint_img")->SetActive(isComplete);
}

void UI_MainMission::OnEnterNewEpochButtonDown()
{
    MainMissionManager& missions = MainMissionManager::Instance();
    // Leaves before either page is touched, so a refused tap keeps the missions on show.
    if (!missions.CheckNextEpochOpen())
        return;
    mainMissionPage->SetActive(false);
    // It fills itself now, from the epoch that is being left.
    epochEvolvePage->SetActive(true);
    missions.EnterNewEpoch();
}
