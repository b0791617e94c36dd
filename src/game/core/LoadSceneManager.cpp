/*
 * Runs a scene load as one routine: it opens the loading panel, loads the listed assets and their
 * gifs, loads the scene, runs the completion and closes the panel. `curloadTask` marks the load
 * under way. LoadScene cancels that load, while LoadSceneWithAssets drops its own request instead.
 * Load keeps its own share of the task, by which it can tell at the end whether it is still the
 * current one.
 */
#include "game/core/LoadSceneManager.h"

#include "engine/scene/Scenes.h"
#include "game/core/AssetsManager.h"
#include "game/economy/GameManager.h"
#include "game/ui/UIMgr.h"
#include "game/ui/panels/UI_LoadScene.h"

namespace {

// A resource takes well under a frame to load, so the panel is drawn only after each few.
constexpr size_t assetsPerFrame = 8;

} // namespace

void LoadSceneManager::LoadTask::ShowProgress(float stepsDone) const
{
    // With 3 assets there are 4 steps: after the second asset the bar stands at 2/4, and with the
    // scene half loaded at 3.5/4. The added step also keeps an empty list from dividing by zero.
    if (const Ref<UI_LoadScene> panel = UIMgr::Find<UI_LoadScene>())
        panel->SetProgress(stepsDone / float(loadAssets.size() + 1));
}

void LoadSceneManager::LoadScene(std::string sceneName, Action onSceneLoadCB)
{
    CancelLoadScene();
    Begin({std::move(sceneName), std::move(onSceneLoadCB)});
}

void LoadSceneManager::LoadSceneWithAssets(std::string sceneName, std::vector<std::string> loadingAssets,
                                           AssetCallback onAssetLoad, Action onSceneLoadCB)
{
    if (!IsLoading())
        Begin({std::move(sceneName), std::move(onSceneLoadCB), true, std::move(loadingAssets), std::move(onAssetLoad)});
}

void LoadSceneManager::CancelLoadScene()
{
    StopAllRoutines();
    curloadTask = nullptr;
    // The stopped routine may have been inside LoadAssets, which turns this check off.
    AssetsManager::Instance().EnableCheckLoadGif();
}

void LoadSceneManager::Begin(LoadTask task)
{
    curloadTask = std::make_shared<LoadTask>(std::move(task));
    StartRoutine(Load(curloadTask));
}

Routine LoadSceneManager::Load(std::shared_ptr<const LoadTask> task)
{
    UIMgr::Open<UI_LoadScene>();
    Log::Info("Loading Scene => {}", task->loadSceneName);
    if (task->isLoadAssets)
        co_await LoadAssets(task);

    const std::shared_ptr<const SceneLoad> scene = Scenes::Load(task->loadSceneName);
    while (!scene->isDone) {
        task->ShowProgress(float(task->loadAssets.size()) + scene->progress);
        co_await EndOfFrame();
    }

    // An exception that got out would skip the closing below, leaving the panel open and IsLoading
    // true, so that LoadSceneWithAssets would refuse every later request. After a failed scene the
    // completion is skipped, but the panel still closes.
    try {
        if (task->onLoadCB && !scene->failed)
            task->onLoadCB();
    } catch (const std::exception& error) {
        Log::Error("Async Load Scene Callback Error => \r\n{}", error.what());
    }
    // Unless the completion began another load.
    if (curloadTask == task) {
        UIMgr::Instance().CloseUI("UI_LoadScene", true);
        curloadTask = nullptr;
    }
}

Routine LoadSceneManager::LoadAssets(std::shared_ptr<const LoadTask> task)
{
    AssetsManager& assets = AssetsManager::Instance();
    assets.CleanGifLoadTask();
    assets.DisableCheckLoadGif();
    for (size_t done = 1; done <= task->loadAssets.size(); ++done) {
        const std::string& path = task->loadAssets[done - 1];
        if (task->onAssetLoad)
            Guarded(path, [&] { task->onAssetLoad(path); });
        task->ShowProgress(float(done));
        // With 20 assets the routine yields after the 8th and the 16th.
        if (done % assetsPerFrame == 0)
            co_await EndOfFrame();
    }

    // In low quality the queued gifs are dropped, and the scene load goes on without waiting for
    // them.
    if (GameManager::Instance().LowQualityMark) {
        assets.CleanGifLoadTask();
        co_return;
    }
    assets.EnableCheckLoadGif();
    assets.BeginLoadGif();
    while (!assets.isGifLoadFinished())
        co_await EndOfFrame();
}
