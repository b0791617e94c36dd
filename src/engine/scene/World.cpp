/*
 * Holds the nodes in three containers and takes the components through each frame. A component
 * that starts running for the first time waits in `unstarted`; the next step calls its OnStart and
 * enters it in the lists of the steps it wants, which RunStep walks. Nodes in `doomed` await
 * EndFrame.
 */
#include "engine/scene/World.h"

namespace {

int CountBelow(const Node& node)
{
    int count = node.ChildCount();
    for (int i = 0; i < node.ChildCount(); ++i)
        count += CountBelow(node.Child(i));
    return count;
}

} // namespace

World::World() : roots(MakeContainer()), dormant(MakeContainer()), doomed(MakeContainer())
{
    roots->activeInHierarchy = true;
    dormant->dormant = true;
}

World::~World()
{
    Clear();
}

std::unique_ptr<Node> World::MakeContainer()
{
    std::unique_ptr<Node> container(new Node({}));
    container->isContainer = true;
    return container;
}

void World::AdoptAsRoots(Node& holder)
{
    Node::ComponentList affected;
    for (const Ref<Node>& root : holder.Children()) {
        root->MoveInto(*roots);
        root->RefreshSize();
        root->SpreadActivity(affected);
    }
    // Two passes, so that no component follows its activity before all of them have had their turn
    // to be created.
    for (Component* component : affected)
        component->CreateIfActive();
    for (Component* component : affected)
        component->FollowActivity();
}

void World::UnloadScene()
{
    // Destroying one root may remove another or give it a parent, so each is checked when its turn
    // comes.
    for (const Ref<Node>& root : roots->Children())
        if (root && !root->Parent() && !root->persistent)
            root->DestroyNow();
}

void World::Clear()
{
    routines.StopAllOf(nullptr);
    // Handles are cut in all containers before anything is freed, so no destructor reaches a freed
    // node through one.
    for (Node* container : {roots.get(), doomed.get(), dormant.get()})
        for (const auto& node : container->children)
            node->CutAllHandles();
    // Empties the list first and destroys the nodes after, so a destructor that looks at the
    // container finds no half-destroyed children.
    for (Node* container : {roots.get(), doomed.get(), dormant.get()})
        std::exchange(container->children, {});
    ++structureVersion;
}

int World::CountNodes() const
{
    return CountBelow(*roots);
}

void World::Update()
{
    RunStep(Component::UpdateStep, &Component::Update);
    routines.ResumeDue();
}

void World::EndFrame()
{
    routines.ResumeAtEndOfFrame();
    // The hooks may doom more.
    for (size_t i = 0; i < doomed->children.size(); ++i)
        doomed->children[i]->RunDestroyHooks();
    // Waits for the last hook, so that hooks can still reach other doomed nodes.
    for (const auto& node : doomed->children)
        node->CutAllHandles();
    std::exchange(doomed->children, {});
}

// A component that stops is not taken off its lists here; RunStep skips it and drops it
// afterwards.
void World::NoteRunningChanged(Component& component)
{
    ++structureVersion;
    if (!component.running)
        return;
    if (component.started)
        Enlist(component);
    else
        unstarted.emplace_back(component);
}

// `listed` keeps a component that stops and restarts before the next clean-up from being entered,
// and run, twice.
void World::Enlist(Component& component)
{
    for (int step = 0; step < Component::StepCount; ++step)
        if (component.wanted[step] && !std::exchange(component.listed[step], true))
            stepLists[step].emplace_back(component);
}

void World::StartPending()
{
    // By index, because OnStart may enable more components, which are then started in this same
    // pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // One that stopped before its start is dropped, and NoteRunningChanged enters it again
        // when it next runs.
        if (!component || !component->running || std::exchange(component->started, true))
            continue;
        Enlist(*component);
        component->RunHook(&Component::OnStart);
    }
    unstarted.clear();
}

void World::RunStep(Component::Step step, void (Component::*hook)())
{
    StartPending();
    auto& list = stepLists[step];
    // The count is fixed beforehand, so a component enlisted during the step waits for the next
    // one.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].Get(); component && component->running)
            component->RunHook(hook);

    std::erase_if(list, [step](const Ref<Component>& component) {
        if (component)
            component->listed[step] = component->running && component->wanted[step];
        return !component || !component->listed[step];
    });
}
