#pragma once

#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"
#include "game/units/SoldierType.h"

class BaseSoldier;
class BattleResult;
class DragCamera;
class PressRaycast;
class SkillRow;
class SoldierBars;
class UI_BeginWhite;
class UI_WorldBossBar;
struct RayHit;

// The screen that lies over a running battle. It shows what BattleManager knows, and passes on what the player does.
class UI_Battle : public UIBase {
public:
    void Fields(FieldList& fields) override;
    void OnView() override;

    void RegisterHealthBar(BaseSoldier& soldier);
    // The unit whose health the boss bar follows. It is an IWorldBoss, or null for none.
    void regisetWorldBoss(Ref<BaseSoldier> boss) { worldBoss = std::move(boss); }

    void SetBattleSkill(std::vector<SoldierType> types);
    void SetSkillUnderCD(SoldierType type);
    bool isSkillUnderCD(SoldierType type) const;
    // The player's last soldier of this type has died.
    void HandleSoldierDieCountdown(SoldierType type, int count);
    void ShowSkillMask() { useSkillMask->SetActive(true); }
    void HideSkillMask() { useSkillMask->SetActive(false); }
    // Whether a skill is being aimed, across the field or, in the tutorial, through the hole alone.
    bool isShowSkillHint() const { return useSkillMask->IsActive() || (hollowOutMask && hollowOutMask->IsActive()); }
    void ReccoverSkillScale(bool force);

    void ShowSceneHint(Vec2 screenPoint, std::string_view key);
    void HideSceneHint() { SceneHint->SetActive(false); }
    // Its panel comes two seconds later.
    void ShowResult(bool win);

    // Holds the hints that follow things on the field.
    Ref<Node> moveItemPanel;
    Ref<Node> useSkillMask;
    // Hidden: the tutorial shows it to let the player aim through its hole alone. It is a HollowOutMask.
    Ref<Node> hollowOutMask;
    Ref<SkillRow> skillArea;
    Ref<UI_WorldBossBar> worldBossHp;
    Ref<UI_BeginWhite> WhiteEffect;

private:
    void OnStart() override;
    void LateUpdate() override;
    void BindField();
    void FollowGuide();
    Routine IntroduceFirstSkill();
    void HandlePressRaycast(Vec2 screenPoint, const RayHit& hit);
    void Aim(Vec2 screenPoint);
    void Cast();
    void StopAiming();
    void SetSpeed(int index);
    void NextSpeed();

    Ref<BaseSoldier> worldBoss;
    Ref<SoldierBars> soldierBars;
    Ref<PressRaycast> pressRaycast;
    Ref<DragCamera> dragCamera;
    Ref<Node> normalHp, SceneHint, SpeedUpEffect;
    Ref<Button> backButton, skip_btn, SpeedUp;
    Ref<Image> PlayerHpFill, EnemyHpFill;
    Ref<BattleResult> result;
    int SpeedIndex = 0;
    bool isDecided = false;
    double lastHpUpdate = 0;
};
