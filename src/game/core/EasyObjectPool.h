#pragma once

#include "engine/scene/Templates.h"
#include "game/core/DontDestroy.h"

// Marks what an EasyObjectPool made.
class PoolObject : public Component {
public:
    std::string poolName;
    bool isPooled = false;
};

struct PoolInfo {
    void Fields(FieldList& fields);

    std::string poolName;
    TemplatePath prefab;
    // How many are made at the start.
    int poolSize = 0;
    // It never makes more than those.
    bool fixedSize = false;
};

// The idle copies of one template.
class Pool {
public:
    // The first copies wait under `holder`.
    Pool(PoolInfo info, Node& holder);

    Ref<Node> NextAvailableObject(Node* parent, Vec3 position);
    void ReturnObjectToPool(PoolObject& po);
    void ClearPool() { availableObjStack.clear(); }

private:
    PoolObject& NewObjectInstance(Node* parent);
    void AddObjectToPool(PoolObject& po);

    PoolInfo info;
    std::vector<Ref<PoolObject>> availableObjStack;
};

// Named pools of interface objects: flying icons and the rows of lists. Prefabs/EasyObjectPool lists them.
class EasyObjectPool : public DontDestroy<EasyObjectPool> {
public:
    void Fields(FieldList& fields) override;

    // Shown, as the last child of `parent` and at a local position. Empty, and logged, when there is none to be had.
    Ref<Node> GetObjectFromPool(std::string_view poolName, Node* parent, Vec3 position = Vec3(0));
    // Hides it where it is. If it is destroyed there, the pool does without it.
    void ReturnObjectToPool(Node& go);
    void ClearPool();

protected:
    void OnCreate() override;

private:
    void CheckNames() const;

    std::vector<PoolInfo> poolInfo;
    OrderedMap<std::string, Pool> poolDictionary;
};
