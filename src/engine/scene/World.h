#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"

// Owns every node, and gives the running components their steps in the order in which they were enabled.
class World {
public:
    static World& Current() { return Service<World>(); }

    World();
    ~World();

    // Its children are the root nodes.
    Node& Roots() const { return *roots; }
    // Makes roots of a hidden node's children. All are in place, and can be found, before the first is created.
    void AdoptAsRoots(Node& holder);
    // Destroys every root that is not persistent.
    void UnloadScene();
    // Frees everything without running any hook, as the end of a run does.
    void Clear();

    // Changes whenever a component starts or stops running or a node moves in the tree.
    unsigned StructureVersion() const { return structureVersion; }
    // Leaves out the templates' prototypes.
    int CountNodes() const;

    // The phases of a frame.
    void FixedUpdate() { RunStep(Component::FixedUpdateStep, &Component::FixedUpdate); }
    void Update();
    void LateUpdate() { RunStep(Component::LateUpdateStep, &Component::LateUpdate); }
    void EndFrame();

private:
    friend class Component;
    friend class Node;
    friend class Templates;

    static std::unique_ptr<Node> MakeContainer();

    void NoteRunningChanged(Component& component);
    void Enlist(Component& component);
    void StartPending();
    void RunStep(Component::Step step, void (Component::*hook)());

    std::unique_ptr<Node> roots, dormant, doomed;
    std::vector<Ref<Component>> unstarted, stepLists[Component::StepCount];
    RoutineScheduler routines;
    unsigned structureVersion = 0;
};
