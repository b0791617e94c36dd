#pragma once

#include "engine/scene/Component.h"

class BaseSoldier;
class NavAgent;

// How a unit gets about: a component on its root.
class ISoldierMove {
public:
    virtual void InitMove(BaseSoldier& soldier) = 0;
    virtual void Move(Vec3 target) = 0;
    virtual void Stop() = 0;
    virtual void EnableMove(bool enabled) = 0;
    virtual void SetSpeed(float speed) = 0;

protected:
    ~ISoldierMove() = default;
};

// Walks with the NavAgent of its node, at the speed that the unit's stats give in each frame.
class NavMove final : public Component, public ISoldierMove {
public:
    void InitMove(BaseSoldier& host) override;
    void Move(Vec3 target) override;
    void Stop() override;
    void EnableMove(bool value) override;
    void SetSpeed(float speed) override;

private:
    void Update() override;

    Ref<NavAgent> agent;
    Ref<BaseSoldier> soldier;
};
