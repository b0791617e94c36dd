/*
 * Keeps a component's hooks in step with its node's activity, and makes components by class name.
 * CreateIfActive runs OnCreate once; FollowActivity then compares what should run with what does
 * and calls a hook only on a change. An exception from a hook is logged and does not undo the
 * state set before it.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <map>
#include <typeindex>

namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

Registry& TheRegistry()
{
    // Made on first use, because REGISTER_COMPONENT calls in other source files run during static
    // initialisation, in no fixed order between files.
    static Registry registry;
    return registry;
}

} // namespace

void Component::Fields(FieldList& fields)
{
    FIELDS(enabled);
}

const std::string& Component::TypeName() const
{
    return ComponentRegistry::NameOf(typeid(*this));
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    // Without a node only the flag is kept.
    if (node)
        FollowActivity();
}

void Component::SetActive(bool active)
{
    node->SetActive(active);
}

bool Component::IsActive() const
{
    return node->IsActive();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    hasRoutines = true;
    return World::Current().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    // Cleared before the call, so a nested call finds nothing to do.
    if (std::exchange(hasRoutines, false))
        World::Current().routines.StopAllOf(this);
}

void Component::CreateIfActive()
{
    if (created || !node->IsActiveInHierarchy())
        return;
    // Set before the hook, so that OnCreate cannot run twice if it leads back here.
    created = true;
    RunHook(&Component::OnCreate);
}

void Component::FollowActivity()
{
    const bool shouldRun = created && enabled && node->IsActiveInHierarchy();
    if (running != shouldRun) {
        // Set before the hook, so OnEnable may disable its own component: the nested call sees it
        // running and runs OnDisable.
        running = shouldRun;
        World::Current().NoteRunningChanged(*this);
        RunHook(running ? &Component::OnEnable : &Component::OnDisable);
    }
    // Disabling the component alone leaves its routines going; only an inactive node or ancestor
    // stops them.
    if (!node->IsActiveInHierarchy())
        StopAllRoutines();
}

void Component::RunHook(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} on {}: {}", TypeName(), node->Path(), error.what());
    }
}

bool ComponentRegistry::Register(const std::type_info& type, Factory factory)
{
    // A name already taken keeps its first factory, and the result is false.
    return TheRegistry().factories.emplace(NameOf(type), factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name)
{
    const auto& factories = TheRegistry().factories;
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

std::unique_ptr<Component> ComponentRegistry::MakeLike(const Component& component)
{
    // The new component has just its defaults; no fields are copied here.
    auto copy = Make(component.TypeName());
    if (!copy)
        throw std::logic_error(component.TypeName() + " cannot be cloned: it lacks REGISTER_COMPONENT");
    return copy;
}

const std::string& ComponentRegistry::NameOf(const std::type_info& type)
{
    std::string& name = TheRegistry().names[type];
    // An empty name marks a type met for the first time. References to the stored names stay valid
    // as the map grows.
    if (name.empty())
        name = NameOfType(type);
    return name;
}
