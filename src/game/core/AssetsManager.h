#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "game/core/GifLoadTask.h"
#include "game/core/ObjectPool.h"
#include "game/core/Singleton.h"

#include <map>

class BaseSoldier;
class BaseWeapon;
class UI_Comics;
enum class SoldierAssetType;
enum class SoldierType;
struct BattleEnemyConfig;
struct SoundClip;

// Holds what is loaded ahead, decodes animated images one at a time on a worker, and keeps the pools of soldiers,
// weapons and effects. Its source is split in the files that the sections below name.
class AssetsManager : public Singleton<AssetsManager> {
public:
    using GifCallback = std::function<void(const std::string& gif_file)>;

    static constexpr std::string_view EnemyConfigRootPath = "Config/BattleEnemy/";

    // AssetsManager.cpp: loading ahead.

    // The lines of "AssetsInit" that this player needs now.
    static std::vector<std::string> GetInitAssetsPaths();
    // Loads one resource, and files it by what its path contains: "Soldier", "Sound", "Comics" or "GIF".
    static void OnLoadAsset(const std::string& loadPath);
    void CacheSoundAssets(const SoundClip& sound);
    void CacheComicAssets(UI_Comics& comic);
    // These two know only what was loaded ahead.
    const SoundClip* GetSound(std::string_view sound) const;
    Ref<UI_Comics> ApplyComic(std::string_view comicName) const;
    // Empty when there is no such picture.
    Sprite GetStaticFrame(const std::string& file);
    // Read once in a run, since building a war map asks for every camp's. Null when there is none.
    static std::shared_ptr<const BattleEnemyConfig> FindBattleEnemy(std::string_view configName);

    // AssetsManagerGif.cpp: animated images. The last one queued is decoded first.

    void CacheGIFAssets(const std::string& loadPath);
    // Queues it and gets the queue moving. `onLoad` runs in a later frame, and not when the image cannot be read, the
    // queue is cleaned first or the game is in low-quality mode.
    void LoadGIFAsync(const std::string& gif_file, const Object* owner, GifCallback onLoad);
    void BeginLoadGif();
    void CleanGifLoadTask();
    void EnableCheckLoadGif() { canCheckLoadGif = true; }
    void DisableCheckLoadGif() { canCheckLoadGif = false; }
    bool isGifLoadFinished() const { return !curGifLoadTask && gifQueue.empty(); }
    // Once a frame.
    void Tick();

    bool ContainGIFAsset(std::string_view gif_file) const { return gifAssets.contains(gif_file); }
    // Its frames and schedule, which everything that shows it shares. Null when it is not decoded.
    std::shared_ptr<const GifAnimation> GetGIF(std::string_view gif_file) const;
    void UnloadGIF(const std::string& gif_file) { gifAssets.erase(gif_file); }

    // AssetsManagerPools.cpp. What they hand out is shown, and a root of the scene. A second return does nothing.

    void CreateObjectPool(const std::string& pool_id, Node& obj_template);
    Ref<Node> ApplyAsset(std::string_view asset_id);
    // What no pool made is destroyed.
    bool RecyleAsset(Node& pool_obj);

    // "Effect/<EffectName>", which comes back by itself after `lifeTime` scaled seconds.
    Ref<Node> ApplyEffect(const std::string& EffectName, float lifeTime);
    bool RecyleEffect(Node& effect) { return RecyleAsset(effect); }

    void AddSoldierCache(SoldierAssetType soldierAssetType, SoldierType soldierType, BaseSoldier& soldier);
    // The template "Prefabs/Soldiers/<side>/<kind>".
    Ref<BaseSoldier> GetSoldierAsset(SoldierAssetType soldierAssetType, SoldierType soldierType);
    Ref<BaseSoldier> GetSoldierAsset(SoldierAssetType soldierAssetType, std::string_view solderId);
    Ref<BaseSoldier> ApplyNewSoldier(SoldierAssetType soldierAssetType, std::string_view solderId);
    void RecyleSoldier(BaseSoldier& baseSoldier);

    // "Prefabs/Weapons/<weaponName>".
    template <class T = BaseWeapon>
    Ref<T> ApplyWeapon(const std::string& weaponName)
    {
        return dynamic_cast<T*>(TakeWeapon(weaponName));
    }
    bool RecyleWeapon(Node& weapon);
    void RecyleAllWeapon();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct GifRequest {
        explicit GifRequest(std::string path) : task(std::move(path)) {}

        GifLoadTask task;
        Event<const std::string&> onLoad;
    };

    GifRequest& Request(const std::string& gif_file);
    Ref<Node> ApplyFromFolder(std::string_view folder, const std::string& name);
    BaseWeapon* TakeWeapon(const std::string& weaponName);

    ByName<const SoundClip*> soundAssetsCache;
    ByName<Ref<UI_Comics>> comicsAssets;
    ByName<Sprite> StaticFrameMaps;

    ByName<std::shared_ptr<const GifAnimation>> gifAssets;
    ByName<std::shared_ptr<const BattleEnemyConfig>> enemyConfigs;
    std::vector<std::unique_ptr<GifRequest>> gifQueue;
    std::unique_ptr<GifRequest> curGifLoadTask;
    bool canCheckLoadGif = false;

    std::map<std::pair<SoldierAssetType, SoldierType>, Ref<BaseSoldier>> soldiersAssetsCache;
    ByName<ObjectPool> assetsObjPool;
    std::vector<Ref<Node>> instancedWeapons;
};
