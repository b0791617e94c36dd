// An industry's moving picture.

#include "engine/base/Resources.h"
#include "engine/platform/Random.h"
#include "engine/ui/RawImage.h"
#include "game/core/AssetsManager.h"
#include "game/data/PlayerData.h"
#include "game/economy/GameManager.h"
#include "game/economy/ObjectCap.h"
#include "game/economy/panels/ObjectItem.h"
#include "game/ui/effects/GIFPlay.h"

#include <algorithm>

// Chooses the picture of an industry's epoch and now and then plays a variant of it; epoch 2,
// variant "s" and industry 5 give "epoch_2s/5". RefreshAnimation settles the wanted file in
// GifFileName, while _lastGif holds the one last started, and PlayGif compares against the latter.
// Each finished pass reaches OnGifPassEnd, which switches between the two.
std::string ObjectItem::FileOf(int epoch, std::string_view variant) const
{
    return fmt::format("epoch_{}{}/{}", epoch, variant, industry->id);
}

void ObjectItem::RefreshAnimation()
{
    // While the evolution effect runs, its own frame event changes the picture, and a power change
    // must not put another one back.
    if (inRevolutionAnimation)
        return;
    const PlayerData& player = PlayerData::Get();
    // During a revolution an industry missing from RevolutionSucCache keeps its former picture: in
    // epoch 3 it still shows that of epoch 2.
    const bool awaitsEvolution =
        player.inRevolution && std::ranges::count(player.RevolutionSucCache, industry->id) == 0;
    const std::string file = FileOf(awaitsEvolution ? player.epoch - 1 : player.epoch);
    if (std::exchange(GifFileName, file) == file)
        return;
    Gif->playFinish.Subscribe(this, &ObjectItem::OnGifPassEnd);
    PlayGif(file, true);
}

void ObjectItem::PlayGif(const std::string& GifFile, bool unloadLast)
{
    if (GifFile == _lastGif)
        return;
    // This path leaves _lastGif alone, so the animation still counts as not started.
    if (GameManager::Instance().LowQualityMark) {
        if (const Sprite still = AssetsManager::Instance().GetStaticFrame("StaticFrame/" + GifFileName))
            StaticFrame->SetSprite(still);
        else
            Log::Error("Can't Find {}", GifFileName);
        return;
    }
    const std::string previous = std::exchange(_lastGif, GifFile);
    ShowGif(GifFile, unloadLast ? previous : std::string());
}

void ObjectItem::ForcePlayGif()
{
    if (!GifFileName.empty())
        ShowGif(_lastGif = GifFileName, {});
}

void ObjectItem::ShowGif(const std::string& file, const std::string& release)
{
    const auto start = [this, release](const std::string& path) {
        Gif->SetGifFileName(path, false);
        Gif->Play();
        // The old animation is released only after the new one has begun, so the player is never
        // left on a freed picture.
        if (!release.empty())
            AssetsManager::Instance().UnloadGIF("GIF/" + release);
    };
    const std::string path = "GIF/" + file;
    if (AssetsManager::Instance().ContainGIFAsset(path))
        start(path);
    else
        AssetsManager::Instance().LoadGIFAsync(path, this, start);
}

// Every five to seven passes the variant of the animation, where there is one, plays once.
void ObjectItem::OnGifPassEnd()
{
    ++gifPlayCount;
    if (change2s == 1)
        change2s = Random::Range(5, 8);
    // If 6 is drawn, the end of pass 6 starts the variant, and the end of the next pass resets
    // both counters and returns to the usual animation. The usual one stays loaded meanwhile,
    // hence the false. Without a variant it simply plays on, since PlayGif ignores the file
    // already started.
    if (gifPlayCount == change2s) {
        const std::string variant = FileOf(PlayerData::Get().epoch, "s");
        if (Resources::Find("GIF/" + variant, ".gif"))
            PlayGif(variant, false);
    } else if (gifPlayCount > change2s) {
        change2s = 1;
        gifPlayCount = 0;
        PlayGif(GifFileName, true);
    }
}
