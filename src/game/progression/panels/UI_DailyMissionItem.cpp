/*
 * Shows one mission as a row with its progress and a button that fits its state. The panel calls
 * Refresh with a mission type, and SetMissionState then draws from what DailyMissionManager
 * reports. A claim is made here, but the bar, the flying icons and the sorting are left to the
 * parent panel.
 */
#include "game/progression/panels/UI_DailyMissionItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationHelper.h"
#include "game/core/SoundMgr.h"
#include "game/economy/GameManager.h"
#include "game/progression/DailyMissionConfig.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/panels/UI_DailyMission.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_DailyMissionItem);

namespace {

float IconScale(DailyMissonType type)
{
    using enum DailyMissonType;
    // The range test depends on the order in which the enumeration declares its members.
    return type == Intensify || (type >= Advance && type <= DefeatEnemy) ? 0.8f : 1;
}

} // namespace

void UI_DailyMissionItem::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(claim_btn, goto_btn, icon_img, finish_img, name_txt, progress_txt, addLiveness_txt);
}

void UI_DailyMissionItem::OnCreate()
{
    claim_btn->onClick.Add(this, &UI_DailyMissionItem::OnClaimButtonDown);
    goto_btn->onClick.Add(this, [this] {
        DailyMissionManager::Instance().GotoUI(CurDMType);
        CustomExtension::ShowScaleEffect(goto_btn);
    });
}

void UI_DailyMissionItem::Refresh(DailyMissonType type)
{
    // Stored first, because SetMissionState below and the panel's Sort both look the mission up by
    // it.
    CurDMType = type;
    const EachDailyMission& mission = DailyMissionManager::GetMission(type);
    icon_img->SetSprite(mission.icon);
    icon_img->GetNode().SetScale(Vec3(IconScale(type)));
    name_txt->SetText(Word(mission.name));
    addLiveness_txt->SetText(fmt::format("+{}", mission.liveness));
    // This marks whether the target is unlocked. The panel blocks the button during a flight
    // through SetEnabled instead, so the end of a flight does not open a locked one.
    goto_btn->SetInteractable(DMHelper::IsUnlockGotoBtn(type));
    SetMissionState();
}

void UI_DailyMissionItem::SetMissionState()
{
    const DailyMissionManager& missions = DailyMissionManager::Instance();
    const bool isComplete = missions.IsComplete(CurDMType), isClaimed = missions.IsClaim(CurDMType);
    progress_txt->SetText(missions.GetProgressStr(CurDMType));
    // One of the three shows at a time: goto while incomplete, claim once complete, and the
    // finished mark after the claim.
    finish_img->SetActive(isComplete && isClaimed);
    claim_btn->SetActive(isComplete && !isClaimed);
    goto_btn->SetActive(!isComplete);
}

void UI_DailyMissionItem::OnClaimButtonDown()
{
    // Checked before Claim, so a tap during another claim changes nothing and can be repeated
    // later.
    if (GameManager::Instance().InCliam)
        return;
    const Ref<UI_DailyMission> panel = GetNode().GetInParents<UI_DailyMission>();
    if (!DailyMissionManager::Instance().Claim(CurDMType)) {
        // The day has rolled over under the open panel.
        panel->RefreshDaliyMission();
        // The rebuild above has destroyed this very row, so from there on only the local panel
        // reference is used.
        panel->RefreshLiveness();
        return;
    }
    CustomExtension::ShowScaleEffect(claim_btn);
    SoundMgr::Instance().PlaySound("Bar");
    // The start point is read before Sort moves the row and SetMissionState hides the button.
    panel->ShowLivenessGain(claim_btn->GetNode().Position());
    panel->Sort();
    SetMissionState();
}

void UI_DailyMissionItem::EnableGotoBtn()
{
    goto_btn->SetEnabled(true);
}

void UI_DailyMissionItem::DisableGotoBtn()
{
    goto_btn->SetEnabled(false);
}
