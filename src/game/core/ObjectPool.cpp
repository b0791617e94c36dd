/*
 * Hands out copies of a template and takes them back for reuse. Apply prefers an idle copy and
 * clones only when none is alive; Recyle hides the copy and parks it under a persistent root. The
 * mark on each copy names its pool, tells whether it is idle, and can send it back through
 * AssetsManager after a time.
 */
#include "game/core/ObjectPool.h"

#include "engine/base/Service.h"
#include "engine/scene/Time.h"
#include "game/core/AssetsManager.h"

REGISTER_COMPONENT(PoolObjectMark);

// The timer is not reset here but in onRecyle, which must run between two uses.
void PoolObjectMark::EnableAutoRecyle(float seconds)
{
    autoRecyleTime = seconds;
    autoRecyle = true;
}

void PoolObjectMark::onRecyle()
{
    autoRecyle = false;
    autoRecyleTimer = 0;
}

void PoolObjectMark::FixedUpdate()
{
    if (!autoRecyle)
        return;
    autoRecyleTimer += Time::fixedStep;
    // The allowance is for the rounding of the sum.
    if (autoRecyleTimer >= autoRecyleTime - 1e-4f) {
        autoRecyle = false;
        AssetsManager::Instance().RecyleAsset(GetNode());
    }
}

// The root's name is read from the member, so `pool_id` must stay declared before `pool_obj_root`.
ObjectPool::ObjectPool(std::string id, Node& original)
    : pool_id(std::move(id)), original(original), pool_obj_root(Node::Create(pool_id, &pools_root()))
{
}

Node& ObjectPool::pools_root()
{
    struct Holder {
        Ref<Node> root;
    };
    Ref<Node>& root = Service<Holder>().root;
    if (!root.IsAlive()) {
        root = Node::Create("ObjectPools");
        root->MakePersistent();
    }
    return *root;
}

Node& ObjectPool::Apply()
{
    Ref<Node> obj;
    // The step after the body also pops the copy just taken. If the last is dead and the one
    // before it alive, both leave the cache and the second is used.
    for (; !obj.IsAlive() && !poolCahce.empty(); poolCahce.pop_back())
        obj = poolCahce.back();
    if (!obj.IsAlive())
        obj = original->Clone(nullptr);

    PoolObjectMark& mark = obj->GetOrAdd<PoolObjectMark>();
    mark.host_pool_id = pool_id;
    mark.isPooled = false;
    // This takes it out of the persistent root, so that it belongs to the scene.
    obj->SetParent(nullptr);
    obj->SetActive(true);
    return *obj;
}

void ObjectPool::Recyle(Node& obj)
{
    // The exchange tests and sets the flag at once, so a second return does not cache the node
    // twice. The node must carry a PoolObjectMark.
    if (obj.IsDestroyed() || std::exchange(obj.Get<PoolObjectMark>()->isPooled, true))
        return;
    obj.SetActive(false);
    obj.SetParent(pool_obj_root.Get());
    poolCahce.emplace_back(obj);
}
