#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class BaseSoldier;
class Node;

// What a unit does when its kind is given a point on the field. Its numbers are the kind's row of Config/SkillConfig.
class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    virtual void onUseSkill(BaseSoldier& soldier, Vec3 targetPos);
    // Once a frame.
    virtual void Tick() {}

protected:
    // These two throw DataError when the configuration lacks what they ask for.
    float ConfiguredDuration() const;
    float CustomParam(size_t index) const;

    // It owns the skill.
    BaseSoldier* hostSoldier = nullptr;
};

// A skill that lasts for a time and shows an effect meanwhile. Using it again only restarts its timer.
class ContinousSkill : public BaseSkill {
public:
    explicit ContinousSkill(Ref<Node> effect) : skillEffect(std::move(effect)) {}

    void onUseSkill(BaseSoldier& soldier, Vec3 targetPos) override;
    void Tick() override;
    // Does nothing unless it is running.
    void onSkillEnd();
    // Ends it at the next tick.
    void StopAhead() { skillTimer = skillDuration; }
    bool GetInSkill() const { return inSkill; }

protected:
    // Each runs once for each spell of the skill, however often that is prolonged.
    virtual void OnBegin() {}
    virtual void OnEnd() {}

private:
    void ShowEffect(bool shown);

    Ref<Node> skillEffect;
    float skillTimer = 0, skillDuration = 0;
    bool inSkill = false;
};

struct SoldierSkill {
    // Charges at the point. Its parameter is the distance from the point at which the charge stops.
    class Dash final : public ContinousSkill {
    public:
        using ContinousSkill::ContinousSkill;
        void onUseSkill(BaseSoldier& soldier, Vec3 targetPos) override;
        void Tick() override;

        Vec3 dashDir{0};

    private:
        void OnEnd() override;

        Vec3 dashTargtePos{0};
        float dashStopRange = -1;
    };

    // A rage. Its parameters are the factor on attack speed, and the rate of movement.
    class Powerful final : public ContinousSkill {
    public:
        using ContinousSkill::ContinousSkill;

    private:
        void OnBegin() override;
        void OnEnd() override;

        float atkspd = 1;
    };

    // A stand at half speed. Its parameters are the factors on reach and on the damage taken.
    class Still final : public ContinousSkill {
    public:
        using ContinousSkill::ContinousSkill;

        float atkDisRate = 1, dmgRate = 0.5f;

    private:
        void OnBegin() override;
        void OnEnd() override;
    };

    // Shoots at once at somewhere near the point. Its parameter is the radius of the scatter.
    class Volley final : public BaseSkill {
    public:
        void onUseSkill(BaseSoldier& soldier, Vec3 targetPos) override;

        Vec3 shootPos{0};
    };
};
