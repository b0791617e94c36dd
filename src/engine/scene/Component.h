#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <typeinfo>

class Node;

// A piece of behaviour on a node. A subclass overrides the hooks that it needs, lists what templates set and clones
// keep in Fields, and says REGISTER_COMPONENT in its source file. While hidden it can be called, but gets no steps.
// Its constructor only sets defaults: it has no node yet.
class Component : public Object {
public:
    // An override lists its base class's fields first.
    virtual void Fields(FieldList& fields);

    Node& GetNode() const { return *node; }
    const std::string& TypeName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on a node that is active with all its ancestors.
    bool IsRunning() const { return running; }

    // Short for the same calls on its node.
    void SetActive(bool active);
    bool IsActive() const;

    // Runs the first step at once. The routine ends when the node is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Once, inside the call that first makes its node active. Children are created before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first step and after whatever enabled it has returned.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // After OnDisable, and only if it was created.
    virtual void OnDestroy() {}

    // These two also reach hidden components, created or not, but none that is still being loaded or cloned.
    virtual void OnResized() {}
    // A child was added, removed, moved among its siblings, shown, hidden or resized.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class World;

    enum Step { UpdateStep, LateUpdateStep, FixedUpdateStep, StepCount };

    // Override these; there is no need, and no way, to call the base. It takes the component off the step's list, so
    // those that do not use a step cost nothing.
    virtual void Update() { wanted[UpdateStep] = false; }
    virtual void LateUpdate() { wanted[LateUpdateStep] = false; }
    virtual void FixedUpdate() { wanted[FixedUpdateStep] = false; }

    void CreateIfActive();
    void FollowActivity();
    void RunHook(void (Component::*hook)());

    Node* node = nullptr;
    bool enabled = true, created = false, running = false, started = false, hasRoutines = false;
    bool wanted[StepCount] = {true, true, true};
    bool listed[StepCount] = {};
};

// The component classes that templates can name and that can be cloned.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(const std::type_info& type, Factory factory);
    // Null when no such class is registered.
    static std::unique_ptr<Component> Make(std::string_view name);
    static std::unique_ptr<Component> MakeLike(const Component& component);
    static const std::string& NameOf(const std::type_info& type);
};

#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool isRegistered##Type = ComponentRegistry::Register(                               \
        typeid(Type), []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })

// Finds what a template's reference names: the nearest node of that name, or a component of it, that `fits`. Fails
// through the context when there is none.
Object* ResolveReference(const Value& name, ReadContext& context, const std::type_info& type, bool (*fits)(Object&));

// In a template a reference is the name of a node, or several joined by "/", each at any depth below the one before.
// The search starts below the component's own node and widens to its ancestors. "." is its own node, null is nothing.
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr bool isReference = true;

    static void Read(Ref<T>& to, const Value& from, ReadContext& context)
    {
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        to = static_cast<T*>(ResolveReference(from, context, typeid(T), fits));
    }
    static void Remap(Ref<T>& reference, const CloneMap& map)
    {
        if (const auto copy = map.find(reference.Get()); copy != map.end())
            reference = static_cast<T*>(copy->second);
    }
};
