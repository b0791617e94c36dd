/*
 * Draws the daily missions, the liveness bar and the chests, and carries out chest claims. Opening
 * the panel rebuilds the rows and redraws the bar from the saved data. A row claims its own
 * mission and then calls ShowLivenessGain, while a tapped chest is either claimed and its diamonds
 * flown through RewardHelper, or previewed in a bubble. Both kinds of claim are refused while
 * GameManager's InCliam is set, and RefreshLiveness clears that flag once the bar has arrived.
 */
#include "game/progression/panels/UI_DailyMission.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/core/PendingGrant.h"
#include "game/core/SoundMgr.h"
#include "game/core/TimerManager_New.h"
#include "game/data/DailyMissionData.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/panels/RevolutionPage.h"
#include "game/progression/DailyMissionConfig.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/RewardHelper.h"
#include "game/progression/panels/UI_DailyMissionItem.h"
#include "game/ui/UIMgr.h"
#include "game/ui/effects/EffectExtension.h"
#include "game/ui/effects/LoopingEffects.h"

REGISTER_COMPONENT(UI_DailyMission);

namespace {

constexpr float openTime = 0.2f, barTime = 0.1f, flightTime = 0.3f, bubbleZoomTime = 0.1f, bubbleTime = 5;
// barTween is the id by which a running bar tween is found and killed; it is not a count.
constexpr int barTween = 10, flyingIcons = 10;
constexpr const char* bubbleTimer = "award_popups";

} // namespace

void UI_DailyMission::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(content, liveness_slider, close_btn, treasure_btn, dailyMisisonItem_go, awardPopups, Liveness_img,
           liveness_txt, Diamond_txt, threshold_txt, award_B);
}

void UI_DailyMission::OnCreate()
{
    DailyMissionData::Get().InitMissionStateDict();
    DailyMissionData::Get().InitTreasureStateDict();
    close_btn->onClick.Add(this, &UI_DailyMission::OnCloseButtonDown);
    for (int index = 0; index < std::ssize(treasure_btn); ++index) {
        treasure_btn[index]->onClick.Add(this, [this, index] { OnTreasureButtonDown(index); });
        // The thresholds have one entry more in front than there are chests, so chest 0 reads
        // entry 1.
        threshold_txt.at(index)->SetText(std::to_string(DailyMissionManager::Config().liveness.at(index + 1)));
    }
}

void UI_DailyMission::OnView()
{
    UIBase::OnView();
    EffectExtension::ZoomEffect_Bounce(&GetNode().Child(0), openTime, [this] {
        content->GetInParents<ScrollView>()->SetNormalizedPosition({0, 1});
    });
    RefreshDaliyMission();
    RefreshLiveness();
    RevolutionPage::HideLight();
    ResetAwardPopups();
}

void UI_DailyMission::RefreshUI()
{
    for (const Ref<UI_DailyMissionItem>& row : tempList)
        row->Refresh(row->CurDMType);
}

void UI_DailyMission::RefreshDaliyMission()
{
    // The list is emptied before its rows are destroyed, so it does not go on holding dead ones
    // while the new rows are built.
    for (const Ref<UI_DailyMissionItem>& row : std::exchange(tempList, {}))
        row->GetNode().Destroy();
    for (const EachDailyMission& mission : DailyMissionManager::Config().eachDailyMission) {
        UI_DailyMissionItem& row = dailyMisisonItem_go.Instantiate<UI_DailyMissionItem>(content.Get());
        row.Refresh(mission.type);
        tempList.emplace_back(&row);
    }
    Sort();
}

void UI_DailyMission::Sort()
{
    const DailyMissionManager& missions = DailyMissionManager::Instance();
    for (const Ref<UI_DailyMissionItem>& row : tempList) {
        // Moving rows one at a time decides their final order. Take A claimed, and B and C
        // claimable: A goes to the end, B to index 1, and then C to index 1, which gives C, B, A.
        // Claimed rows keep their order among themselves, and claimable ones are reversed. Index 0
        // is left to the placeholder.
        if (missions.IsClaim(row->CurDMType))
            row->GetNode().SetAsLastSibling();
        else if (missions.IsComplete(row->CurDMType))
            row->GetNode().SetSiblingIndex(1);
    }
}

void UI_DailyMission::ShowLivenessGain(Vec3 from)
{
    // The claim has already raised the stored liveness, so the bar can set off at once, without
    // waiting for the icons.
    LivenessSliderAni();
    for (const Ref<UI_DailyMissionItem>& row : tempList)
        row->DisableGotoBtn();
    // The icons fly under the UI root and can outlast this panel, so the callback is bound to the
    // panel's life before it touches the rows.
    const Action landed = WhileAlive(this, [this] {
        for (const Ref<UI_DailyMissionItem>& row : tempList)
            row->EnableGotoBtn();
    });
    GameManager::Instance().ShowAwardEffect(from, Liveness_img->Position(), &UIMgr::Instance().UIRoot(),
                                            "Prefabs/UI/UI_Liveness", -1, flyingIcons, landed, flightTime, false);
}

void UI_DailyMission::LivenessSliderAni()
{
    // A grant, so that claims are let through again even if the panel does not live to see the bar arrive.
    PendingGrant arrived([] { GameManager::Instance().InCliam = false; });
    // Redraws the number and the chests only when the bar has arrived, so a chest does not light
    // up ahead of it.
    arrived.Then(this, [this] { RefreshLiveness(); });
    // An earlier tween would go on writing its own values to the same slider.
    Tween::KillById(barTween);
    // Starts from the value on show, not from the previous total, so a bar stopped halfway
    // continues without a jump.
    Tween::Number(this, liveness_slider->GetValue(), DailyMissionData::Get().liveness, barTime,
                  [this](double value) { liveness_slider->SetValue(float(value)); })
        .SetId(barTween)
        .RealTime()
        .OnComplete(this, arrived);
}

void UI_DailyMission::RefreshLiveness()
{
    const int liveness = DailyMissionData::Get().liveness;
    // The last threshold fills the bar. The maximum is set before the value, so that the value
    // meets the right range.
    liveness_slider->SetMaximum(float(DailyMissionManager::Config().liveness.back()));
    liveness_slider->SetValue(float(liveness));
    liveness_txt->SetText(std::to_string(liveness));
    for (int index = 0; index < std::ssize(treasure_btn); ++index)
        SetTreasureState(index);
    GameManager::Instance().InCliam = false;
}

void UI_DailyMission::SetTreasureState(int index)
{
    const DailyMissionConfig_AssetItem& config = DailyMissionManager::Config();
    const bool isClaimed = DailyMissionManager::Instance().IsChestClaimed(index);
    const bool isWaiting = DailyMissionManager::Instance().CanClaimChest(index);
    // A claimed chest can't be tapped again. One that is reached but unclaimed shakes and shows
    // its red dot, and one not yet reached stays still but can be tapped for a preview.
    treasure_btn[index]->SetEnabled(!isClaimed);
    const Node& chest = treasure_btn[index]->GetNode();
    chest.Get<Image>()->SetSprite(isClaimed ? config.claim_sprite : config.unclaim_sprite);
    chest.Get<UI_Shake>()->SetEnabled(isWaiting);
    chest.Find("RedPoint_img")->SetActive(isWaiting);
}

void UI_DailyMission::OnTreasureButtonDown(int index)
{
    if (DailyMissionManager::Instance().IsChestReached(index))
        OnTreasureButtonDown_Cliam(index);
    else
        OnTreasureButtonDown_ShowAward(index);
}

void UI_DailyMission::OnTreasureButtonDown_Cliam(int index)
{
    // The flag is tested first, because ClaimChest must not run for a tap that is going to be
    // ignored.
    if (GameManager::Instance().InCliam || !DailyMissionManager::Instance().ClaimChest(index))
        return;
    ResetAwardPopups();
    SetTreasureState(index);
    SoundMgr::Instance().PlaySound("Coin");
    // The sum is fixed here and captured by value, so the grant pays what the chest was worth when
    // tapped, even if the bonus changes during the flight.
    const int amount = GetAward(index) + GetAdditionDiamond(index);
    const PendingGrant grant([amount] { PlayerData::Get().GainDiaond(amount, "钻石获取_每日任务获取"); });
    RewardHelper::Fly(GameRewardType::Diamond, treasure_btn[index]->GetNode().Position(), grant);
}

void UI_DailyMission::OnTreasureButtonDown_ShowAward(int index)
{
    // Also stops the timer of an earlier bubble. Otherwise, a second chest tapped 4 s after the
    // first would lose its bubble after 1 s instead of 5.
    ResetAwardPopups();
    const int bonus = GetAdditionDiamond(index);
    // An award of 20 with a bonus of 5 reads +20(+5), the bracket in red; without a bonus the
    // bracket is left out.
    Diamond_txt->SetText(bonus == 0 ? fmt::format("+{}", GetAward(index))
                                    : fmt::format("+{}<color=#FF0000>(+{})</color>", GetAward(index), bonus));
    // All chests share one bubble, which moves under the tapped one.
    awardPopups->SetParent(&treasure_btn[index]->GetNode());
    awardPopups->SetActive(true);
    EffectExtension::ZoomEffect_Bounce(awardPopups, bubbleZoomTime);
    TimerManager_New::Instance().BeginTimer(
        this, bubbleTime, [this] { awardPopups->SetActive(false); }, bubbleTimer);
}

void UI_DailyMission::ResetAwardPopups()
{
    if (awardPopups->IsActive())
        TimerManager_New::Instance().ClearTimer(bubbleTimer);
    awardPopups->SetActive(false);
}

int UI_DailyMission::GetAward(int index) const
{
    const std::string& variant = GameManager::Instance().win_diamond_abConfig;
    // The variant picks the source of the amounts: the config for A, this panel's own list for B.
    // Any other value awards 0, and the last chest then pays its bonus alone.
    if (variant == GameManager::WIN_DIAMOND_A)
        return DailyMissionManager::Config().award.at(index);
    return variant == GameManager::WIN_DIAMOND_B ? award_B.at(index) : 0;
}

int UI_DailyMission::GetAdditionDiamond(int index) const
{
    // With five chests only index 4 gets the bonus.
    const bool isLast = index + 1 == std::ssize(treasure_btn);
    return isLast ? CardManager::Instance().WholeTotal(EffectType::DailyMissionDiamonds) : 0;
}
