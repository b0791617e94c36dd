// The pools of soldiers, weapons and effects.

#include "engine/scene/Templates.h"
#include "game/core/AssetsManager.h"
#include "game/units/BaseSoldier.h"
#include "game/units/BaseWeapon.h"

void AssetsManager::CreateObjectPool(const std::string& pool_id, Node& obj_template)
{
    // A second call with the same id keeps the first pool and its template.
    if (assetsObjPool.try_emplace(pool_id, pool_id, obj_template).second)
        Log::Info("创建对象池子 = {}", pool_id);
    else
        Log::Error("不能重复创建对象池 = {}", pool_id);
}

Ref<Node> AssetsManager::ApplyAsset(std::string_view asset_id)
{
    const auto pool = assetsObjPool.find(asset_id);
    return pool != assetsObjPool.end() ? &pool->second.Apply() : nullptr;
}

bool AssetsManager::RecyleAsset(Node& pool_obj)
{
    // The mark on the node names its home pool, so the caller need not know where it came from.
    PoolObjectMark* mark = pool_obj.Peek<PoolObjectMark>();
    if (!mark) {
        Log::Error("找不到对象池标记 {}", pool_obj.name);
        pool_obj.Destroy();
        return false;
    }
    const auto pool = assetsObjPool.find(mark->host_pool_id);
    // An object already in its pool is refused here, so that it cannot be handed out to two users.
    if (pool == assetsObjPool.end() || mark->isPooled)
        return false;
    mark->onRecyle();
    pool->second.Recyle(pool_obj);
    return true;
}

Ref<Node> AssetsManager::ApplyFromFolder(std::string_view folder, const std::string& name)
{
    // The pool's id is the bare name without the folder. Effects and weapons share these ids, so a
    // name used in both folders would get whichever pool was made first.
    if (!assetsObjPool.contains(name))
        if (Node* prototype = Templates::Prototype(std::string(folder) + name))
            CreateObjectPool(name, *prototype);
    return ApplyAsset(name);
}

Ref<Node> AssetsManager::ApplyEffect(const std::string& EffectName, float lifeTime)
{
    const Ref<Node> effect = ApplyFromFolder("Effect/", EffectName);
    if (effect)
        effect->Get<PoolObjectMark>()->EnableAutoRecyle(lifeTime);
    return effect;
}

void AssetsManager::AddSoldierCache(SoldierAssetType soldierAssetType, SoldierType soldierType, BaseSoldier& soldier)
{
    // The first soldier filed under a pair stays, whether it came from OnLoadAsset or from
    // GetSoldierAsset.
    soldiersAssetsCache.try_emplace({soldierAssetType, soldierType}, soldier);
}

Ref<BaseSoldier> AssetsManager::GetSoldierAsset(SoldierAssetType soldierAssetType, SoldierType soldierType)
{
    if (const auto cached = soldiersAssetsCache.find({soldierAssetType, soldierType});
        cached != soldiersAssetsCache.end())
        return cached->second;
    const Node* prototype =
        Templates::Prototype(fmt::format("Prefabs/Soldiers/{}/{}", NameOf(soldierAssetType), NameOf(soldierType)));
    const Ref<BaseSoldier> soldier = prototype ? prototype->Get<BaseSoldier>() : nullptr;
    // A failed lookup is not remembered, so the next call tries the template again.
    if (soldier)
        AddSoldierCache(soldierAssetType, soldierType, *soldier);
    return soldier;
}

Ref<BaseSoldier> AssetsManager::GetSoldierAsset(SoldierAssetType soldierAssetType, std::string_view solderId)
{
    const auto type = ParseEnum<SoldierType>(solderId);
    return type ? GetSoldierAsset(soldierAssetType, *type) : nullptr;
}

Ref<BaseSoldier> AssetsManager::ApplyNewSoldier(SoldierAssetType soldierAssetType, std::string_view solderId)
{
    // Side and kind both go into the id, so the same kind on two sides has two pools. The template
    // is needed only for the first soldier of each.
    const std::string poolId = fmt::format("{}_{}", NameOf(soldierAssetType), solderId);
    if (!assetsObjPool.contains(poolId)) {
        const Ref<BaseSoldier> original = GetSoldierAsset(soldierAssetType, solderId);
        if (!original)
            return nullptr;
        CreateObjectPool(poolId, original->GetNode());
    }
    // The pool exists by now, so ApplyAsset finds it.
    const Ref<BaseSoldier> soldier = ApplyAsset(poolId)->Get<BaseSoldier>();
    soldier->Reset();
    return soldier;
}

void AssetsManager::RecyleSoldier(BaseSoldier& baseSoldier)
{
    // Reset here as well as in ApplyNewSoldier, so that a soldier does not carry its last state
    // into the pool.
    baseSoldier.Reset();
    RecyleAsset(baseSoldier.GetNode());
}

BaseWeapon* AssetsManager::TakeWeapon(const std::string& weaponName)
{
    const Ref<Node> node = ApplyFromFolder("Prefabs/Weapons/", weaponName);
    if (!node) {
        Log::Error("没有武器对象池 {}", weaponName);
        return nullptr;
    }
    BaseWeapon* weapon = node->Peek<BaseWeapon>();
    if (!weapon) {
        Log::Error("对象池中找不到武器 {}", node->name);
        // The node was already taken from its pool, so it goes back before the failure is reported
        // to the caller.
        RecyleAsset(*node);
        return nullptr;
    }
    weapon->Reset();
    // A weapon that went back through RecyleAsset directly is still listed when it is handed out
    // again, so it must not be added twice.
    if (std::ranges::find(instancedWeapons, node) == instancedWeapons.end())
        instancedWeapons.push_back(node);
    return weapon;
}

bool AssetsManager::RecyleWeapon(Node& weapon)
{
    // Unlisted before it is returned, because RecyleAsset destroys a node without a pool mark. The
    // name is read below only after a successful return, when the node still exists.
    const bool wasOut = std::erase(instancedWeapons, &weapon) > 0;
    const bool isReturned = RecyleAsset(weapon);
    // Logged when a weapon went back to a pool without being listed as out; the answer is still
    // true.
    if (isReturned && !wasOut)
        Log::Error("回收武器失败 {},{}", reinterpret_cast<uintptr_t>(&weapon), weapon.name);
    return isReturned;
}

void AssetsManager::RecyleAllWeapon()
{
    // The list is emptied before the loop, so a RecyleWeapon called while a weapon is being
    // returned cannot change what is being walked. Weapons destroyed in the meantime are skipped.
    for (const Ref<Node>& weapon : std::exchange(instancedWeapons, {}))
        if (weapon.IsAlive())
            RecyleAsset(*weapon);
}
