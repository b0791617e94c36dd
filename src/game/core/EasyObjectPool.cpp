/*
 * Keeps idle copies of templates for reuse, in pools found by name. EasyObjectPool builds the
 * pools from its field list on creation and passes requests on to them. The PoolObject on each
 * copy carries its pool's name, which leads a returned copy back, and a flag that tells idle from
 * handed out. Idle copies wait hidden on a stack, and the last one returned is the first reused.
 */
#include "game/core/EasyObjectPool.h"

#include "engine/base/Log.h"

REGISTER_COMPONENT(PoolObject);
REGISTER_COMPONENT(EasyObjectPool);

void PoolInfo::Fields(FieldList& fields)
{
    FIELDS(poolName, poolSize, fixedSize);
    REQUIRED_FIELDS(prefab);
}

Pool::Pool(PoolInfo described, Node& holder) : info(std::move(described))
{
    for (int i = 0; i < info.poolSize; ++i)
        AddObjectToPool(NewObjectInstance(&holder));
}

PoolObject& Pool::NewObjectInstance(Node* parent)
{
    // GetOrAdd serves templates with or without a PoolObject of their own.
    PoolObject& po = info.prefab.Instantiate(parent).GetOrAdd<PoolObject>();
    po.poolName = info.poolName;
    return po;
}

void Pool::AddObjectToPool(PoolObject& po)
{
    po.isPooled = true;
    availableObjStack.emplace_back(po);
    po.SetActive(false);
}

Ref<Node> Pool::NextAvailableObject(Node* parent, Vec3 position)
{
    Ref<PoolObject> po;
    // The step pops whatever was just looked at, so the copy that is found leaves the stack too,
    // and copies destroyed while idle are dropped. With a live copy below a destroyed one, the
    // second round finds the live one and the stack ends empty.
    for (; !po.IsAlive() && !availableObjStack.empty(); availableObjStack.pop_back())
        po = availableObjStack.back();
    if (!po.IsAlive()) {
        if (info.fixedSize) {
            Log::Warning("No object available & cannot grow pool: {}", info.poolName);
            return nullptr;
        }
        // A growing pool raises its size with each extra copy: with a size of 2 and both copies
        // out, the next request makes it 3.
        ++info.poolSize;
        po = NewObjectInstance(parent);
    }

    po->isPooled = false;
    Node& node = po->GetNode();
    // The parent comes first, as the sibling order and the local position are relative to it.
    // Position and scale are reset because a reused copy still has those of its last use.
    node.SetParent(parent);
    node.SetAsLastSibling();
    node.SetLocalPosition(position);
    node.SetScale(Vec3(1));
    node.SetActive(true);
    return node;
}

void Pool::ReturnObjectToPool(PoolObject& po)
{
    // EasyObjectPool finds the pool by the copy's own name, so this guards direct callers. The
    // flag check below keeps one copy from lying on the stack twice and going to two users.
    if (po.poolName != info.poolName)
        Log::Error("Trying to add object to incorrect pool {} {}", po.poolName, info.poolName);
    else if (po.isPooled)
        Log::Warning("{} is already in pool. Why are you trying to return it again? Check usage.", po.GetNode().name);
    else
        AddObjectToPool(po);
}

void EasyObjectPool::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(poolInfo);
}

void EasyObjectPool::OnCreate()
{
    DontDestroy::OnCreate();
    CheckNames();
    for (const PoolInfo& info : poolInfo) {
        // When two entries share a name, the later one takes the earlier one's place.
        poolDictionary.erase(info.poolName);
        poolDictionary.Insert(info.poolName, Pool(info, GetNode()));
    }
}

void EasyObjectPool::CheckNames() const
{
    for (size_t i = 0; i < poolInfo.size(); ++i) {
        if (poolInfo[i].poolName.empty())
            Log::Error("Pool {} does not have a name!", i);
        for (size_t j = i + 1; j < poolInfo.size(); ++j)
            if (poolInfo[i].poolName == poolInfo[j].poolName)
                Log::Error("Pool {} & {} have the same name. Assign different names.", i, j);
    }
}

Ref<Node> EasyObjectPool::GetObjectFromPool(std::string_view poolName, Node* parent, Vec3 position)
{
    Pool* pool = poolDictionary.Find(poolName);
    if (!pool) {
        Log::Error("Invalid pool name specified: {}", poolName);
        return nullptr;
    }
    const Ref<Node> object = pool->NextAvailableObject(parent, position);
    if (!object)
        Log::Warning("No object available in pool. Consider setting fixedSize to false.: {}", poolName);
    return object;
}

void EasyObjectPool::ReturnObjectToPool(Node& go)
{
    PoolObject* po = go.Peek<PoolObject>();
    if (!po)
        Log::Warning("Specified object is not a pooled instance: {}", go.name);
    else if (Pool* pool = poolDictionary.Find(po->poolName))
        pool->ReturnObjectToPool(*po);
    else
        Log::Warning("No pool available with name: {}", po->poolName);
}

void EasyObjectPool::ClearPool()
{
    for (auto& [name, pool] : poolDictionary)
        pool.ClearPool();
}
