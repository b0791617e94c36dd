#pragma once

#include "engine/base/Event.h"
#include "support/EngineTest.h"

#include <map>

// Notes each hook that it gets as "node.hook", and then does what the test has planned for that.
class Probe : public Component {
public:
    struct Journal {
        std::vector<std::string> entries;
        std::map<std::string, Action> plans;
    };

    static void On(const std::string& entry, Action plan) { Service<Journal>().plans[entry] = std::move(plan); }
    // The entries since it was last called, joined by spaces.
    static std::string Take();

    void Fields(FieldList& fields) override;

    int number = 0, state = 0, unlisted = 0, fixedSteps = 0;
    float updateDelta = -1, fixedDelta = -1;
    Ref<Node> target;
    std::vector<Ref<Probe>> others;
    Event<> poked;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override;
    void LateUpdate() override { Note("late"); }
    void FixedUpdate() override;
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnChildrenChanged() override { FollowPlan(GetNode().name + ".children"); }

    void Note(const std::string& hook);
    static void FollowPlan(const std::string& entry);
};

// A new node with a probe on it.
Probe& AddProbe(std::string name, Node* parent = nullptr);
