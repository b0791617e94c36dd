/*
 * Changes scenes by cloning a template's prototype and handing the clone's children to the world
 * as roots. Load merely notes a request; one Update checks that the prototype can be had, and the
 * next does the switch through LoadNow. A DataError on the way is logged and ends the load as
 * failed.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace {

constexpr float progressWhenRead = 0.9f;

struct SceneState {
    std::string activeName;
    std::shared_ptr<SceneLoad> loading;
};

const Node& PrototypeOf(const std::string& name)
{
    const Node* prototype = Templates::Prototype("Scenes/" + name);
    if (!prototype)
        throw DataError("there is no scene \"" + name + "\"");
    return *prototype;
}

} // namespace

std::shared_ptr<const SceneLoad> Scenes::Load(std::string name)
{
    return Service<SceneState>().loading = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

void Scenes::LoadNow(const std::string& name)
{
    // Looked up before anything is unloaded, so a failure leaves the old scene standing.
    const Node& prototype = PrototypeOf(name);
    World::Current().UnloadScene();
    Service<SceneState>().activeName = name;

    // Cloned whole, so that roots can refer to each other.
    Node& holder = Node::Create(name);
    // Inactive, so the clone's components do not start while they are still under this holder.
    holder.SetActive(false);
    World::Current().AdoptAsRoots(prototype.Clone(&holder));
    holder.DestroyNow();
}

const std::string& Scenes::ActiveName()
{
    return Service<SceneState>().activeName;
}

void Scenes::Update()
{
    auto& state = Service<SceneState>();
    // A copy of the pointer, as hooks run by LoadNow may request another load.
    const std::shared_ptr<SceneLoad> load = state.loading;
    if (!load)
        return;
    try {
        if (load->progress == 0) {
            PrototypeOf(load->name);
            load->progress = progressWhenRead;
            return;
        }
        LoadNow(load->name);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        load->failed = true;
    }
    load->progress = 1;
    load->isDone = true;
    // A request made during the switch must stay for the next Update.
    if (state.loading == load)
        state.loading.reset();
}
