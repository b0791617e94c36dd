/*
 * Keeps the scene's tree of nodes: making, copying, moving, finding, hiding and destroying them. A
 * parent owns its children, and MoveInto hands that ownership over. Changes of flag or place end
 * in RefreshActivity, which settles the flags of the whole subtree before it lets components
 * react. Destruction has two stages: Destroy marks the subtree and parks it under the doomed
 * container, and later the hooks run and the handles are cut, which DestroyNow does at once. Most
 * methods follow `parent` unchecked, so they need a node that hangs in some holder.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace {

// Goes depth first and skips an inactive child together with all below it, so checking each node's
// own flag is enough.
Node* FindActiveIn(const Node& parent, std::string_view name)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!child.IsActive())
            continue;
        if (Node* found = child.name == name ? &child : FindActiveIn(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Node& Node::Create(std::string name, Node* parent)
{
    Node& holder = parent ? *parent : World::Current().Roots();
    Node& node = *holder.children.emplace_back(new Node(std::move(name)));
    node.parent = &holder;
    // The flags are copied from the holder, so a new node has the right state without
    // RefreshActivity; it has no components yet that would need to react.
    node.activeInHierarchy = holder.activeInHierarchy;
    node.dormant = holder.dormant;
    if (holder.IsDestroyed())
        node.MarkDestroyed();
    holder.Notify(&Component::OnChildrenChanged);
    return node;
}

Ref<Node> Node::FindActive(std::string_view name)
{
    return FindActiveIn(World::Current().Roots(), name);
}

Node& Node::Clone(Node* newParent) const
{
    return CloneAs(name + "(Clone)", newParent);
}

Node& Node::CloneAs(std::string cloneName, Node* newParent) const
{
    CloneMap map;
    // The copy is built under the dormant container, where Notify runs no hooks. All nodes and
    // components must exist and be in the map before CopyFields runs, since a field may refer to
    // any other part of the subtree. SetParent then takes the finished copy out and wakes it, so
    // the name is set before that.
    Node& copy = CopyTree(*World::Current().dormant, map);
    CopyFields(copy, map);
    copy.name = std::move(cloneName);
    copy.SetParent(newParent);
    return copy;
}

Node& Node::CopyTree(Node& into, CloneMap& map) const
{
    Node& copy = Create(name, &into);
    map[this] = &copy;
    copy.tag = tag;
    copy.layer = layer;
    // Set directly, as nothing should react yet; the SetParent in CloneAs works out the activity.
    copy.active = active;
    copy.SetPlacement(placement);
    for (const auto& component : components)
        map[component.get()] = &copy.Attach(ComponentRegistry::MakeLike(*component));
    for (const auto& child : children)
        child->CopyTree(copy, map);
    return copy;
}

void Node::CopyFields(Node& copy, const CloneMap& map) const
{
    // Pairs originals and copies by index, which relies on CopyTree having added components and
    // children in the same order.
    for (size_t i = 0; i < components.size(); ++i)
        FieldsOf(*copy.components[i]).CloneFrom(FieldsOf(*components[i]), map);
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->CopyFields(*copy.children[i], map);
}

void Node::Destroy()
{
    if (IsDestroyed())
        return;
    // Whoever destroyed it may still ask where it is, so it waits for the frame's end in a likeness of its parent.
    Node& holder = Create({}, World::Current().doomed.get());
    holder.isContainer = true;
    // The holder's two anchors coincide, so its size is exactly `sizeDelta`, here the old parent's
    // size. Stretched children thus keep their size, and MoveInto needs no RefreshSize after it.
    holder.SetPlacement({.pivot = parent->placement.pivot,
                         .sizeDelta = parent->size,
                         .offset = parent->Position(),
                         .scale = parent->WorldScale(),
                         .rotation = parent->Rotation()});
    // Marked before the move, so that hooks run by the move already find the subtree destroyed.
    Doom();
    MoveInto(holder);
    RefreshActivity();
}

void Node::DestroyNow()
{
    // Does nothing for a node that was destroyed earlier in the frame, but the hooks and the
    // cutting below still go ahead.
    Destroy();
    RunDestroyHooks();
    CutAllHandles();
}

void Node::DestroyChildren()
{
    for (const Ref<Node>& child : Children())
        if (child)
            child->Destroy();
}

void Node::Doom()
{
    MarkDestroyed();
    for (const auto& component : components)
        component->MarkDestroyed();
    for (const auto& child : children)
        child->Doom();
}

void Node::RunDestroyHooks()
{
    // Hiding it may be unfinished, when a hook that the hiding ran destroys the node at once.
    activeInHierarchy = false;
    // Counted by index, since a hook may attach components and so move the vector's storage.
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->FollowActivity();
        // The flag is cleared before the hook runs, so OnDestroy runs at most once even if the
        // hook destroys the node again. A component that was never created gets no OnDestroy.
        if (std::exchange(components[i]->created, false))
            components[i]->RunHook(&Component::OnDestroy);
    }
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->RunDestroyHooks();
}

void Node::CutAllHandles()
{
    // Runs after the hooks of the whole subtree, so an OnDestroy can still reach its neighbours
    // through handles.
    CutHandles();
    for (const auto& component : components)
        component->CutHandles();
    for (const auto& child : children)
        child->CutAllHandles();
}

void Node::MakePersistent()
{
    Node* root = this;
    // Parent() answers null below a container, so the walk ends at the root node and not at the
    // world's holder.
    while (root->Parent())
        root = root->Parent();
    root->persistent = true;
}

void Node::SetActive(bool value)
{
    if (active == value)
        return;
    active = value;
    parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

// The whole subtree gets its flags before any hook runs, and each component then catches up with whatever the flags
// say by its turn. That keeps hooks that show, hide or destroy things from seeing or leaving a half-done state.
void Node::RefreshActivity()
{
    ComponentList affected;
    SpreadActivity(affected);
    // Everything affected is created before any of it follows its activity. A component can
    // therefore count on its neighbours in the subtree having been created.
    for (Component* component : affected)
        component->CreateIfActive();
    for (Component* component : affected)
        component->FollowActivity();
}

void Node::SpreadActivity(ComponentList& affected)
{
    const bool nowActive = active && parent->activeInHierarchy;
    // If neither flag changes here, nothing below can change either, so the subtree is left out.
    // An example is switching a node on under a hidden parent.
    if (activeInHierarchy == nowActive && dormant == parent->dormant)
        return;
    activeInHierarchy = nowActive;
    dormant = parent->dormant;
    // Children come first, so the components of descendants react before those of their ancestors.
    for (const auto& child : children)
        child->SpreadActivity(affected);
    for (const auto& component : components)
        affected.push_back(component.get());
}

void Node::Notify(void (Component::*hook)())
{
    if (!dormant)
        for (size_t i = 0; i < components.size(); ++i)
            components[i]->RunHook(hook);
}

void Node::SetParent(Node* newParent, Keep keep)
{
    Node& holder = newParent ? *newParent : World::Current().Roots();
    if (&holder == parent || IsDestroyed())
        return;
    if (holder.IsWithin(*this))
        throw std::logic_error(name + " cannot become its own descendant");

    // Read before the move, because all of these are derived from the parent.
    const Vec3 position = Position(), worldScale = WorldScale();
    const Quat rotation = Rotation();
    const Vec2 oldSize = size;
    persistent = false;
    MoveInto(holder);
    RefreshSize();
    if (keep == Keep::World) {
        const Vec3 parentScale = holder.WorldScale();
        SetSize(oldSize);
        // Per axis, a world scale of 6 under a parent scale of 2 becomes 3. Where the parent's
        // scale is 0 the division has no useful result, so the local scale stays.
        SetScale(glm::mix(worldScale / parentScale, Scale(), glm::equal(parentScale, Vec3(0))));
        SetRotation(rotation);
        SetPosition(position);
    }
    // Moving below a destroyed node destroys this one too.
    if (holder.IsDestroyed())
        Doom();
    RefreshActivity();
}

// Only moves the node; the caller sees to size and activity. The container must not be the present
// parent, as the push_back could then invalidate `slot`.
void Node::MoveInto(Node& container)
{
    Node& oldParent = *parent;
    const auto slot = oldParent.children.begin() + SiblingIndex();
    container.children.push_back(std::move(*slot));
    oldParent.children.erase(slot);
    parent = &container;
    InvalidateMatrix();
    ++World::Current().structureVersion;
    oldParent.Notify(&Component::OnChildrenChanged);
    container.Notify(&Component::OnChildrenChanged);
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> list;
    list.reserve(children.size());
    for (const auto& child : children)
        list.emplace_back(child.get());
    return list;
}

int Node::SiblingIndex() const
{
    // Searches from the end, with no lower bound: the parent must really hold this node.
    int index = parent->ChildCount() - 1;
    while (parent->children[index].get() != this)
        --index;
    return index;
}

void Node::SetSiblingIndex(int index)
{
    const auto first = parent->children.begin();
    const int from = SiblingIndex(), to = std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to)
        return;
    // With A B C D, moving B from 1 to 3 gives A C D B, and moving D from 3 to 1 gives A D B C.
    // The others keep their order.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    ++World::Current().structureVersion;
    parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(parent->ChildCount() - 1);
}

Ref<Node> Node::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        // A failed search goes on to the next child of the same name: for "a/b", a first "a"
        // without a "b" does not hide a second one that has it.
        if (Ref<Node> found = slash == path.npos ? Ref<Node>(child.get()) : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Ref<Node> Node::FindBelow(std::string_view descendantName) const
{
    // Breadth first, which is what makes the result the nearest. The list grows while it is
    // walked, hence the index.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == descendantName)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::Path() const
{
    return Parent() ? Parent()->Path() + "/" + name : name;
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // The node and the destroyed mark are set before the component gets its first chance to run
    // hooks, which may happen before Attach returns.
    added.node = this;
    if (IsDestroyed())
        added.MarkDestroyed();
    added.CreateIfActive();
    added.FollowActivity();
    return added;
}
