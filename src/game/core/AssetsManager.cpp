/*
 * Picks the resources this player needs at the start, loads each into the cache that its path
 * points to, and answers later lookups from those caches. GetInitAssetsPaths filters the list by
 * the player's progress, and OnLoadAsset takes one path at a time. The sound and comic lookups
 * never load, while GetStaticFrame and FindBattleEnemy fill their maps on first use.
 */
#include "game/core/AssetsManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleEnemyConfig.h"
#include "game/core/Utils.h"
#include "game/data/Config.h"
#include "game/data/PlayerData.h"
#include "game/progression/panels/UI_Comics.h"
#include "game/units/BaseSoldier.h"

#include <algorithm>

namespace {

// During a revolution an industry missing from RevolutionSucCache still shows the previous epoch.
// With epoch 3 and only 2 in the cache, "epoch_3/2" is wanted, but "epoch_2/1" for industry 1.
bool ShowsAnIndustryAsItIs(std::string_view path)
{
    const PlayerData& player = PlayerData::Get();
    for (int id = 1; id <= Config::industryCount; ++id) {
        const bool lagsBehind = player.inRevolution && std::ranges::count(player.RevolutionSucCache, id) == 0;
        if (Contains(path, fmt::format("epoch_{}/{}", player.epoch - lagsBehind, id)))
            return true;
    }
    return false;
}

bool IsNeededAtStart(std::string_view path)
{
    // Judged by the last part of the path alone, which is the soldier's kind.
    if (Contains(path, "Soldiers"))
        return Utils::CheckSoldierInEcoph(std::string(Split(path, '/').back()));
    if (Contains(path, "epoch_"))
        return ShowsAnIndustryAsItIs(path);
    if (Contains(path, "comic") || Contains(path, "story"))
        return !PlayerData::Get().isFirstStart && Config::Get().useComics;
    return true;
}

// Null both when there is no such template and when it has no T.
template <class T>
T* TemplateOf(std::string_view path)
{
    const Node* prototype = Templates::Prototype(path);
    return prototype ? prototype->Peek<T>() : nullptr;
}

} // namespace

std::vector<std::string> AssetsManager::GetInitAssetsPaths()
{
    const std::string list = Resources::ReadText("AssetsInit").value_or("");
    std::vector<std::string> paths;
    for (const std::string_view line : Split(list, '\n'))
        if (const std::string_view path = Trim(line); !path.empty() && IsNeededAtStart(path))
            paths.emplace_back(path);
    return paths;
}

void AssetsManager::OnLoadAsset(const std::string& loadPath)
{
    AssetsManager& assets = Instance();
    // The first match decides, so a path that holds both "Soldier" and "Sound" is treated as a
    // soldier only.
    if (Contains(loadPath, "Soldier")) {
        if (BaseSoldier* soldier = TemplateOf<BaseSoldier>(loadPath))
            assets.AddSoldierCache(soldier->soldierAssetType, soldier->soldierType, *soldier);
    } else if (Contains(loadPath, "Sound")) {
        if (const SoundClip* clip = SoundClip::Load(loadPath))
            assets.CacheSoundAssets(*clip);
    } else if (Contains(loadPath, "Comics")) {
        if (UI_Comics* comic = TemplateOf<UI_Comics>(loadPath))
            assets.CacheComicAssets(*comic);
    } else if (Contains(loadPath, "GIF")) {
        // This only queues the image; decoding starts from Tick or the next LoadGIFAsync.
        assets.CacheGIFAssets(loadPath);
    } else {
        // A template is then ready for its first use.
        Templates::Prototype(loadPath);
    }
}

void AssetsManager::CacheSoundAssets(const SoundClip& sound)
{
    // The first clip of a name stays. Only its address is kept, so the clip must outlive this
    // cache.
    soundAssetsCache.try_emplace(sound.name, &sound);
}

void AssetsManager::CacheComicAssets(UI_Comics& comic)
{
    // Filed under the node's name, not its path, so ApplyComic must be asked by that name.
    comicsAssets.try_emplace(comic.GetNode().name, comic);
}

const SoundClip* AssetsManager::GetSound(std::string_view sound) const
{
    const auto found = soundAssetsCache.find(sound);
    return found != soundAssetsCache.end() ? found->second : nullptr;
}

Ref<UI_Comics> AssetsManager::ApplyComic(std::string_view comicName) const
{
    const auto found = comicsAssets.find(comicName);
    return found != comicsAssets.end() ? found->second : nullptr;
}

Sprite AssetsManager::GetStaticFrame(const std::string& file)
{
    // A picture that is not found leaves its empty Sprite in the map, so it is searched for only
    // once.
    const auto [entry, isNew] = StaticFrameMaps.try_emplace(file);
    if (isNew)
        entry->second = Sprite::Find(file);
    return entry->second;
}

std::shared_ptr<const BattleEnemyConfig> AssetsManager::FindBattleEnemy(std::string_view configName)
{
    auto& known = Instance().enemyConfigs;
    if (const auto found = known.find(configName); found != known.end())
        return found->second;
    std::shared_ptr<BattleEnemyConfig> enemy;
    if (const auto data = Resources::ReadData(fmt::format("{}{}", EnemyConfigRootPath, configName))) {
        enemy = std::make_shared<BattleEnemyConfig>();
        ReadContent(*enemy, *data);
    }
    // A missing config is stored as null, and later calls return that null without reading again.
    return known[std::string(configName)] = enemy;
}
