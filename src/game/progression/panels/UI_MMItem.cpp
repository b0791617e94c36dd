/*
 * Fills a mission row from what MainMissionUtils tells about its type. The row holds no progress
 * itself, only CurType, which the goto button reads when tapped and UI_MainMission reads to sort.
 * UI_MMItem2 runs the plain refresh first and then rebuilds its list of miracles below it.
 */
#include "game/progression/panels/UI_MMItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/economy/EquipmentManager.h"
#include "game/progression/MainMissionManager.h"
#include "game/progression/MainMissionUtils.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_MMItem1);
REGISTER_COMPONENT(UI_MMItem2);

namespace {

constexpr std::string_view completeColour = "#000000", openColour = "#AD2D2D";
constexpr Color silhouette{0, 0, 0};

} // namespace

void UI_MMItem1::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(goto_btn, icon_img, finish_img, info_txt, progress_slider, icons);
}

void UI_MMItem1::OnCreate()
{
    goto_btn->onClick.Add(this, [this] {
        CustomExtension::ShowScaleEffect(goto_btn);
        MainMissionManager::Instance().GotoUI(CurType);
    });
}

void UI_MMItem1::RefreshMainMissionItem(MainMissionType type)
{
    CurType = type;
    const int progress = MainMissionUtils::GetProgress(type), reachCount = MainMissionUtils::GetTotalReachCount(type);
    const bool isComplete = MainMissionUtils::IsComplete(type);
    // Type 1 takes icons[0]; a type without an icon makes at() throw.
    icon_img->SetSprite(icons.at(int(type) - 1));
    info_txt->SetText(fmt::format("{}{}<color={}>{}</color> / {}", Word(DescriptionOf(type)), Word("Main.Colon"),
                                  isComplete ? completeColour : openColour, progress, reachCount));
    // A complete mission shows a full bar whatever its numbers say. Otherwise 3 of 4 gives 0.75,
    // and the max keeps a reachCount of 0 from dividing by zero.
    progress_slider->SetValue(isComplete ? 1 : float(progress) / float(std::max(reachCount, 1)));
    finish_img->SetActive(isComplete);
    goto_btn->SetActive(!isComplete);
    // An open mission shows its button even while the way there is locked, but it cannot be tapped
    // then.
    goto_btn->SetInteractable(MainMissionUtils::IsUnlockGotoBtn(type));
}

void UI_MMItem2::Fields(FieldList& fields)
{
    UI_MMItem1::Fields(fields);
    FIELDS(miracleItem, miracle_content);
}

void UI_MMItem2::RefreshMainMissionItem(MainMissionType type)
{
    UI_MMItem1::RefreshMainMissionItem(type);
    // Without this a second refresh would add the same miracles again.
    miracle_content->DestroyChildren();
    const MainMissionConfig& mission = *MainMissionUtils::GetMMConfig(type);
    // The mission must list at least reachCount ids, or at() throws.
    for (int i = 0; i < mission.reachCount; ++i)
        SetMiracleItem(miracleItem.Instantiate(miracle_content.Get()), mission.miracleId.at(i));
}

void UI_MMItem2::SetMiracleItem(Node& item, int miracleId)
{
    const EquipmentManager& miracles = EquipmentManager::Instance();
    // Either state counts as found: gained or activated.
    const bool isOwned = miracles.hasGainEquip(miracleId) || miracles.hasActivateEquip(miracleId);
    const Ref<Image> picture = item.Find("Miracle_img")->Get<Image>();
    picture->SetSprite(miracles.getEquipmentInfo(miracleId).GetIconPath());
    picture->SetColor(isOwned ? Color() : silhouette);
    item.Find("Checkmark_img")->SetActive(isOwned);
}
