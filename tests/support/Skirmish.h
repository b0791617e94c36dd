#pragma once

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/NavObstacle.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/TempFolder.h"

// Uses bodies, agents and weapons as a melee soldier does: chases its target, stands frozen and swings at it.
class Fighter : public Component, public ContactListener {
public:
    Vec3 Position() const { return GetNode().Position(); }
    void OnTriggerBegan(Collider& other) override
    {
        if (target && weapon->IsEnabled() && &other.GetNode() == &target->GetNode() && --target->health == 0)
            target->SetActive(false);
    }

    const std::vector<Fighter*>* enemies = nullptr;
    int health = 1;

private:
    void OnCreate() override
    {
        agent = GetNode().Peek<NavAgent>();
        obstacle = GetNode().Peek<NavObstacle>();
        body = GetNode().Peek<Body>();
        weapon = GetNode().Child(0).Peek<Collider>();
    }

    void Update() override
    {
        sinceLook += Time::Delta();
        if (!target || !target->IsRunning() || sinceLook > 1)
            ChooseTarget();
        const Vec3 offset = target ? target->Position() - Position() : Vec3(0);
        const bool stands = glm::length(offset) < 1.4f;
        agent->SetEnabled(!stands);
        obstacle->SetEnabled(stands);
        body->SetFrozen(stands);
        swing = stands && target ? std::fmod(swing + Time::Delta(), 1.0f) : 0;
        weapon->SetEnabled(swing > 0.7f);
        if (!stands)
            agent->SetDestination(target->Position());
        else if (target)
            GetNode().SetRotation(FromEuler({0, glm::degrees(std::atan2(offset.x, offset.z)), 0}));
    }

    void ChooseTarget()
    {
        sinceLook = 0;
        target = nullptr;
        float nearest = 1000;
        const Vec3 position = Position();
        for (Fighter* enemy : *enemies) {
            if (const float distance = glm::distance(enemy->Position(), position);
                distance < nearest && enemy->IsRunning()) {
                nearest = distance;
                target = enemy;
            }
        }
    }

    NavAgent* agent = nullptr;
    NavObstacle* obstacle = nullptr;
    Body* body = nullptr;
    Collider* weapon = nullptr;
    Fighter* target = nullptr;
    float sinceLook = 0, swing = 0;
};

// Two armies in ranks on a field 60 wide and 80 long, with boxes for scenery. It needs a running engine.
class Skirmish {
public:
    static constexpr float radius = 0.45f;

    explicit Skirmish(const std::vector<Rect>& walls)
    {
        resources.Write("Config/Layers.yaml", "{Ground: [], Wall: [], Unit: [Unit, Wall], Weapon: [Unit, Wall]}");
        Resources::SetFolder(resources.Path());
        Build("{layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [60, 1, 80]}}");
        for (const Rect& wall : walls)
            Build(Format("{layer: Wall, at: [{0}, 1, {1}], BoxCollider: {size: [{2}, 2, {3}]}}", wall.Center().x,
                         wall.Center().y, wall.Size().x, wall.Size().y));
        surface = Build("{NavSurface: {size: [60, 80], ground: Ground, obstacles: Wall}}");
    }

    void Deploy(int perSide, int perRank, int health)
    {
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < perSide; ++i) {
                Node& node = Build(Format("{layer: Unit, Body: {}, CapsuleCollider: {radius: {0}, center: [0, 1, 0]},"
                                          "NavAgent: {radius: {0}, speed: 3, turnSpeed: 1080},"
                                          "NavObstacle: {radius: {0}, enabled: false}, children: [{layer: Weapon,"
                                          "at: [0, 1, 0.9], BoxCollider: {trigger: true, enabled: false}}]}",
                                          radius));
                const float across = (i % perRank - perRank / 2 + side * 0.3f) * 1.2f, back = 10 + i / perRank * 1.2f;
                node.SetPosition({across, 0, side == 0 ? -back : back});
                node.SetRotation(FromEuler({0, side * 180, 0}));
                Fighter& fighter = node.Add<Fighter>();
                fighter.enemies = &armies[1 - side];
                fighter.health = health + (side == 0 ? i % 3 : 0);
                armies[side].push_back(&fighter);
            }
        }
    }

    std::vector<Fighter*> armies[2];
    Ref<Node> surface;

private:
    static Node& Build(std::string_view yaml)
    {
        return Templates::Instantiate(Value::ParseYaml(yaml, "skirmish.yaml"), nullptr);
    }

    TempFolder resources;
};
