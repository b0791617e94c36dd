#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"
#include "game/units/FSMCore.h"
#include "game/units/SoldierProperty.h"
#include "game/units/StateName.h"

#include <functional>

class Animator;
class BaseSkill;
class Body;
class Decal;
class ISoldierBodySize;
class ISoldierMove;
class ModelRenderer;
class NavObstacle;
struct Material;

// A unit on the battlefield: it ties together stats, states, movement, a skill and a model. See docs/units.md.
class BaseSoldier : public Component, public ContactListener {
public:
    BaseSoldier();
    ~BaseSoldier() override;
    void Fields(FieldList& fields) override;

    // The unit whose body this is, or null. The second answers only one that is not of `camp`.
    static BaseSoldier* Of(const Collider& collider);
    static BaseSoldier* EnemyOf(BattleCamp camp, const Collider& collider);

    // What the battle calls.

    // Set the camp first: the player's units get the giants' rates, and that of attack speed in place of `addRate`.
    void SetSoldierLevel(int level) { soldierLevel = level; }
    void SetSoldierAtk(float atk);
    void SetSoldierHp(float hp);
    void SetSoldierAtkSpdMod(float addRate);

    // Marches.
    virtual void onBattleBegin();
    // A survivor cheers, or stands idle if its kind does not.
    virtual void onBattleEnd();
    virtual void onUseSkill(Vec3 targetPos);
    virtual void onGetDamage(float atk_dmg, DamageType damageType);
    // Without `switchDead` it is left to the weapon to call Fall.
    virtual void onDead(bool switchDead);
    // On leaving its pool, and again before it goes back.
    virtual void Reset();

    bool isDead() const { return soldierProperty->isDead; }
    Vec3 battleDir() const { return {0, 0, soldierCamp == BattleCamp::PC ? 1 : -1}; }
    Vec3 Position() const { return GetNode().Position(); }
    template <class T>
    T* GetSkill() const
    {
        return dynamic_cast<T*>(soldierSkill.get());
    }

    // States. A name is one of StateName, with or without the AI's name and "+" before it.

    const std::string& GetAIName() const { return soliderAI.name; }
    // Such as "SpearmanAI+WinState". Empty before the first switch.
    std::string curStateName() const;
    bool IsInState(std::string_view state) const;
    bool HasState(std::string_view state) const;
    // Ignores a state that its kind lacks, and when it is dead all but those of death.
    void SwitchState(std::string_view state);
    // Enters the float death, turned to `facing` if that is given; or the plain death, if its kind is never thrown.
    void Fall(std::optional<Vec3> facing = {});

    // What the states call.

    // Whether an enemy is within AlertDistance.
    virtual bool onAlert();
    // The nearest enemy.
    virtual Ref<BaseSoldier> onSelectTarget();
    // Enters the attack that is due.
    virtual void BeginAttack() { SwitchState(StateName::Attack); }
    // Null when there is none, or it is dead.
    BaseSoldier* LiveTarget() const;
    bool IsInReach(const BaseSoldier& other) const;

    // BaseSoldierBody.cpp: moving.

    // Refused while it is frozen or being shoved.
    virtual bool MoveTo(Vec3 target);
    virtual void StopMove();
    virtual void EnableMove(bool value);
    // A frozen unit cannot be pushed, and walkers go round it.
    void FreezeMove(bool isfreeze);
    void SetMoveSpeed(float speed);
    // Both keep it upright.
    void LookAt(const Node& target);
    void LookAt(Vec3 dir);
    float GetBodyDistance(Vec3 ref_pos) const;
    float LargestBodyDistance() const;
    // The direction's length scales the shove. Ignored during another.
    void PushPosition(Vec3 push_dir, float distance, float time);
    // Whether it has run into a soldier that is still ahead of it.
    bool isObscale() const;

    void OnCollisionBegan(Collider& other) override { OnCollisionSoldier(other); }
    void OnCollisionContinues(Collider& other) override { OnCollisionSoldier(other); }
    void OnCollisionEnded(Collider& other) override { OnExitSoldier(other); }

    // BaseSoldierBody.cpp: the model.

    // The speed stays until the next call.
    void TriggerAnima(std::string_view anima, float speed = 1);
    virtual void ResetAnimaTrigger();
    void SetLayer(std::string_view layer);
    void SetLayer(int layer);
    void SetMaterial(const Material& material);
    // Pops into view.
    void AnimaShow();

    SoldierType soldierType = SoldierType::Invalid;
    SoldierGroupType soldierGroupType = SoldierGroupType::Near;
    SoldierAssetType soldierAssetType = SoldierAssetType::Player;
    Ref<Node> soliderModel, healthBarAnchor;
    // The ring on the ground that shows its camp from afar, in its model's team colour. It goes with its life.
    Ref<Decal> campRing;
    bool showHealthbar = true;
    // It is hidden a while after its death.
    bool inactiveOnDead = true;
    // Logs the soldiers that it touches behind it.
    bool isLog = false;

    // These are found when it is created, so a template has none of them.
    Ref<SoldierProperty> soldierProperty;
    Ref<Animator> modelAnimator;
    Ref<Body> rigibody;
    Ref<Collider> modelCollider;
    std::vector<Ref<ModelRenderer>> renderers;

    BattleCamp soldierCamp = BattleCamp::PC;
    int soldierLevel = 0;
    Ref<BaseSoldier> curTarget;
    Vec3 skillTargetPos{0};
    // Called once in a life.
    std::function<void(bool switchDead, BaseSoldier& soldier)> onDeadCB;

protected:
    // These three run once, in this order, when it is created. A kind without a skill answers null.
    virtual BaseAI GetAI() { return BaseAI(); }
    virtual std::unique_ptr<BaseSkill> GetSkill();
    virtual void CustomAwake() {}

    void Update() override;

    CFSM cFSM;

private:
    struct Shove {
        Vec3 start, end;
        float time, timer = 0;
    };

    void OnCreate() final;
    void EndSkill();
    std::string_view ShortName(std::string_view state) const;

    void FindBody();
    void PaintRing(const Material& material);
    void ResetBody();
    void UpdatePushPosition();
    void OnCollisionSoldier(const Collider& other);
    void OnExitSoldier(const Collider& other);

    BaseAI soliderAI;
    std::unique_ptr<BaseSkill> soldierSkill;
    // A component of the same node.
    ISoldierMove* soldierMove = nullptr;
    Ref<ISoldierBodySize> soldierBodySize;
    Ref<NavObstacle> obstacle;
    Ref<Node> collisionSolider;
    std::optional<Shove> shove;
    Vec3 modelInitPostion{0};
    double lastDeadTime = 0;
    bool isFreezeMove = false, startsAsTrigger = false;
};
