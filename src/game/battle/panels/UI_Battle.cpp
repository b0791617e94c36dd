/*
 * Runs the battle screen and passes input between its parts and BattleManager. A skill is picked
 * in the skill row, aimed by moving a marker over the ground and cast on release; without an aimed
 * skill the same touches inspect the field or pan the camera. LateUpdate keeps the bars and the
 * marker up to date. ShowResult ends all this: it marks the battle as decided, drops the aim,
 * switches the skills off and hands over to the result panel.
 */
#include "game/battle/panels/UI_Battle.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameScene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/panels/BattleResult.h"
#include "game/battle/panels/DragCamera.h"
#include "game/battle/panels/PressRaycast.h"
#include "game/battle/panels/SkillRow.h"
#include "game/battle/panels/SoldierBars.h"
#include "game/battle/panels/UI_BeginWhite.h"
#include "game/battle/panels/UI_PressBtn.h"
#include "game/battle/panels/UI_WorldBossBar.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/guide/UI_Guide3.h"
#include "game/ui/LocalizationtText.h"
#include "game/units/BaseSoldier.h"

REGISTER_COMPONENT(UI_Battle);

namespace {

constexpr float hpUpdateFreq = 0.1f, markerLift = 0.1f;

BattleManager& Battle()
{
    return BattleManager::Instance();
}

} // namespace

void UI_Battle::Fields(FieldList& fields)
{
    UIBase::Fields(fields);
    FIELDS(moveItemPanel, useSkillMask, hollowOutMask, result, skillArea, worldBossHp, WhiteEffect, soldierBars);
    FIELDS(pressRaycast, dragCamera, normalHp, SceneHint, SpeedUpEffect, backButton, skip_btn, SpeedUp);
    FIELDS(PlayerHpFill, EnemyHpFill);
}

void UI_Battle::OnView()
{
    UIBase::OnView();
    // The boss's bar replaces the two ordinary ones, so one of the two displays is shown.
    const bool againstBoss = Battle().CurBattleMode == BattleMode::WORLDBOSS;
    worldBossHp->SetActive(againstBoss);
    normalHp->SetActive(!againstBoss);
    HideSkillMask();
    HideSceneHint();
}

void UI_Battle::OnStart()
{
    backButton->onClick.Set(this, [] { Battle().ExitBattleScene(false, false); });
    skip_btn->onClick.Set(this, [] { Battle().ExitBattleScene(true, true); });
    // The result may already be out when this runs, and its hidden buttons must not come back.
    skip_btn->SetActive(!isDecided && Config::Get().openCheatButton);

    skillArea->onPick.Set(this, [this](SoldierType type) {
        // When no soldier is left to use the skill, its button is retired.
        if (Battle().ShowSkillHint(type) == BattleManager::UseSkillResult::NoSoldier)
            skillArea->Dispose(type);
    });
    skillArea->onRelease.Set(this, [this] { Cast(); });
    BindField();
    // Comes after the skip button's own rule, because the guide overrides it.
    FollowGuide();

    const bool maySpeedUp =
        Battle().CurBattleMode == BattleMode::PVE && GameManager::Instance().GetDoubleBenefitRestTime() > 1;
    SpeedUp->SetActive(maySpeedUp && !isDecided);
    SpeedUp->onClick.Set(this, [this] { NextSpeed(); });
    if (maySpeedUp) {
        // An index into the list of speeds, not a speed. With three entries a saved -1 or 3 falls
        // back to 0.
        const int saved = PlayerData::Get().BattleTimeScale;
        SetSpeed(saved >= 0 && saved < std::ssize(Battle().TimeScaleList) ? saved : 0);
    }
}

// The first battle cannot be left, and brings out its skills one at a time.
void UI_Battle::FollowGuide()
{
    const GuideType guide = GuideManager::Instance().CurGuideType;
    if (guide == GuideType::Guide3 || guide == GuideType::Guide10)
        skip_btn->SetActive(false);
    if (guide != GuideType::Guide3)
        return;
    backButton->SetActive(false);
    // The row must have at least two buttons for this guide.
    skillArea->skill_buttons[0]->SetActive(false);
    skillArea->skill_buttons[1]->SetActive(false);
    StartRoutine(IntroduceFirstSkill());
}

Routine UI_Battle::IntroduceFirstSkill()
{
    co_await RealSeconds(5);
    // Disabled before it is shown, so the button is visible for 0.2 seconds before it is enabled.
    skillArea->skill_buttons[0]->SetEnabled(false);
    skillArea->skill_buttons[0]->SetActive(true);
    co_await RealSeconds(0.2f);
    skillArea->skill_buttons[0]->SetEnabled(true);
    // Over five seconds have passed, so the guide may have ended or the battle may be decided by
    // now.
    if (const Ref<UI_Guide3> guide = UI_Guide3::Running(); guide && !isDecided)
        guide->SkillGuide1();
}

// A drag on the field moves the marker while a skill is aimed, and otherwise the camera.
void UI_Battle::BindField()
{
    PointerEvents& field = *pressRaycast->GetNode().Get<PointerEvents>();
    pressRaycast->onRaycast.Set(this, [this](Vec2 point, const RayHit& hit) { HandlePressRaycast(point, hit); });
    field.onDown.Set(this, [this](const PointerEvent& event) {
        // While a skill is aimed, a press belongs to the marker and must not bring up a terrain
        // hint.
        if (!isShowSkillHint())
            pressRaycast->Press(event.position, *Battle().BattleMainCamera());
    });
    field.onUp.Set(this, [this](const PointerEvent& event) {
        HideSceneHint();
        if (isShowSkillHint())
            Aim(event.position);
        // Does nothing unless a skill is aimed, so an ordinary tap ends here.
        Cast();
    });
    field.onBeginDrag.Set(this, [this](const PointerEvent&) { HideSceneHint(); });
    field.onDrag.Set(this, [this](const PointerEvent& event) {
        if (!isShowSkillHint())
            dragCamera->Pan(event.delta);
    });
}

void UI_Battle::LateUpdate()
{
    const Ref<Camera> camera = Battle().BattleMainCamera();
    // Without a battle camera there is nothing to project the bars or the aim with.
    if (!camera)
        return;
    soldierBars->Follow(*camera);
    if (worldBoss)
        worldBossHp->SetCurAmount(worldBoss->soldierProperty->CurHealth);
    // The tap that picked the skill is still listed as it ends, and would put the marker under its button.
    if (const auto touches = Input::Touches();
        isShowSkillHint() && !touches.empty() && touches[0].phase != TouchPhase::Ended)
        Aim(touches[0].position);
    // The two health ratios are refreshed about ten times a second in real time, whatever the
    // battle's speed.
    if (Time::RealNow() - lastHpUpdate > hpUpdateFreq) {
        lastHpUpdate = Time::RealNow();
        PlayerHpFill->SetFill(Battle().GetPCHpRatio());
        EnemyHpFill->SetFill(Battle().GetAIHpRatio());
    }
}

void UI_Battle::RegisterHealthBar(BaseSoldier& soldier)
{
    soldierBars->RegisterHealthBar(soldier);
}

void UI_Battle::SetBattleSkill(std::vector<SoldierType> types)
{
    skillArea->SetBattleSkill(std::move(types));
}

void UI_Battle::SetSkillUnderCD(SoldierType type)
{
    skillArea->SetSkillUnderCD(type);
}

bool UI_Battle::isSkillUnderCD(SoldierType type) const
{
    return skillArea->isSkillUnderCD(type);
}

void UI_Battle::ReccoverSkillScale(bool force)
{
    skillArea->ReccoverSkillScale(force);
}

// The aim is dropped only if the skill being aimed belongs to this type; another type's aim goes
// on.
void UI_Battle::HandleSoldierDieCountdown(SoldierType type, int)
{
    skillArea->Dispose(type);
    if (type == Battle().curSkillSoldierType)
        StopAiming();
}

void UI_Battle::Aim(Vec2 screenPoint)
{
    const Ray ray = Battle().BattleMainCamera()->ScreenPointToRay(screenPoint);
    // The mask limits the ray to the ground, so soldiers and scenery cannot catch the marker. If
    // the ray misses, the marker stays where it was.
    if (const auto hit = Physics::Raycast(ray, PressRaycast::reach, Layers::Mask({"BattleGround"}))) {
        const BattleGameScene& scene = *Battle().GameSceneRoot();
        scene.skillUsed->SetPosition(hit->point + Vec3(0, markerLift, 0) + scene.skillUsedOffset);
    }
}

void UI_Battle::Cast()
{
    // Both the skill row's release and the field's release come here, so a call without an aim has
    // to be harmless.
    if (!isShowSkillHint())
        return;
    Battle().RealUseSkill();
    ReccoverSkillScale(false);
}

void UI_Battle::StopAiming()
{
    // Unlike Cast, this ends the aim without using the skill.
    HideSkillMask();
    // The tutorial's aim has nobody left to cast it: the guide lets go and time runs again.
    if (hollowOutMask->IsActive()) {
        if (const Ref<UI_Guide3> guide = UI_Guide3::Running())
            guide->LeaveBattle();
        hollowOutMask->SetActive(false);
    }
    Battle().GameSceneRoot()->skillUsed->SetActive(false);
}

void UI_Battle::HandlePressRaycast(Vec2 screenPoint, const RayHit& hit)
{
    const std::string& tag = hit.collider->GetNode().tag;
    if (tag == "FadeObs")
        ShowSceneHint(screenPoint, "树木有50%的几率阻挡远程子弹");
    else if (tag == "river")
        ShowSceneHint(screenPoint, "河流会大幅降低部队的移动速度并阻挡冲锋");
}

void UI_Battle::ShowSceneHint(Vec2 screenPoint, std::string_view key)
{
    const Vec2 size = SceneHint->Size();
    // Puts the hint's centre one full height above the press, clear of the finger.
    const Vec2 above = Utils::Screen2CanvasPosition(screenPoint) + Vec2(0, size.y);
    // Keeps the whole hint on the canvas: a hint 200 wide on a canvas 1000 wide has its centre
    // held between 100 and 900.
    SceneHint->SetAnchoredPosition(glm::clamp(above, size / 2.f, Canvas::Size() - size / 2.f));
    SceneHint->SetActive(true);
    BindWord(*SceneHint->GetInChildren<Text>(), key);
}

void UI_Battle::SetSpeed(int index)
{
    SpeedIndex = index;
    // The index must lie within the list; both callers see to that before they call.
    const float speed = Battle().TimeScaleList[index];
    Battle().SetBattleTimeScale(speed);
    SpeedUp->GetNode().GetInChildren<Text>()->SetText(fmt::format("x{}", speed));
    SpeedUpEffect->SetActive(index == 0);
}

void UI_Battle::NextSpeed()
{
    if (!Battle().InBattle)
        return;
    // Wraps round: three speeds go 0, 1, 2 and back to 0.
    SetSpeed((SpeedIndex + 1) % int(Battle().TimeScaleList.size()));
    // Saved as an index, which OnStart reads back for the next battle.
    PlayerData::Get().BattleTimeScale = SpeedIndex;
    GameManager::Instance().Save();
}

void UI_Battle::ShowResult(bool win)
{
    // Set first, because OnStart and the guide's routine check it before they show a button or
    // start a lesson.
    isDecided = true;
    // An aim left open could still be cast after the battle is over.
    StopAiming();
    skillArea->SwitchOff();
    // Leaving now would count as a retreat, whoever has won.
    for (const Ref<Button>& button : {backButton, skip_btn, SpeedUp})
        button->SetActive(false);
    result->Show(win);
}
