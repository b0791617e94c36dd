// The queue of animated images.

#include "game/core/AssetsManager.h"
#include "game/economy/GameManager.h"

// An image that is asked for again while it waits is still decoded once.
AssetsManager::GifRequest& AssetsManager::Request(const std::string& gif_file)
{
    // The image being decoded has already left the queue, so it is looked at separately. A late
    // caller then joins its onLoad instead of starting a second decode.
    if (curGifLoadTask && curGifLoadTask->task.loadPath == gif_file)
        return *curGifLoadTask;
    for (const auto& queued : gifQueue)
        if (queued->task.loadPath == gif_file)
            return *queued;
    return *gifQueue.emplace_back(std::make_unique<GifRequest>(gif_file));
}

void AssetsManager::CacheGIFAssets(const std::string& loadPath)
{
    Request(loadPath);
}

void AssetsManager::LoadGIFAsync(const std::string& gif_file, const Object* owner, GifCallback onLoad)
{
    if (GameManager::Instance().LowQualityMark)
        return;
    GifRequest& request = Request(gif_file);
    if (onLoad)
        request.onLoad.Subscribe(owner, std::move(onLoad));
    // This starts the decoder even while checking is disabled, but only Tick collects the result,
    // so `onLoad` waits until checking is enabled.
    BeginLoadGif();
}

void AssetsManager::BeginLoadGif()
{
    if (curGifLoadTask || gifQueue.empty())
        return;
    curGifLoadTask = std::move(gifQueue.back());
    gifQueue.pop_back();
    curGifLoadTask->task.Begin();
}

void AssetsManager::CleanGifLoadTask()
{
    gifQueue.clear();
    curGifLoadTask.reset();
}

void AssetsManager::Tick()
{
    if (!canCheckLoadGif)
        return;
    if (!curGifLoadTask)
        return BeginLoadGif();
    if (!curGifLoadTask->task.loadDone())
        return;

    // Taken out of curGifLoadTask first, so that a callback may begin the next image or clean the
    // queue while this request, and the path passed to the callback, stay alive.
    const std::unique_ptr<GifRequest> finished = std::move(curGifLoadTask);
    if (auto animation = finished->task.ToTex()) {
        // Stored before the callbacks run, so that they can already fetch it with GetGIF.
        gifAssets[finished->task.loadPath] = std::move(animation);
        finished->onLoad(finished->task.loadPath);
    }
}

std::shared_ptr<const GifAnimation> AssetsManager::GetGIF(std::string_view gif_file) const
{
    const auto found = gifAssets.find(gif_file);
    return found != gifAssets.end() ? found->second : nullptr;
}
