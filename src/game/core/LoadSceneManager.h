#pragma once

#include "engine/base/Event.h"
#include "game/core/MonoSingleton.h"

// Replaces the scene behind the loading panel, one load at a time. A completion runs once the new scene's objects
// exist and before the panel closes; it outlives the old scene, so it must capture nothing of that.
class LoadSceneManager : public MonoSingleton<LoadSceneManager> {
public:
    using AssetCallback = std::function<void(const std::string& path)>;

    // Takes the place of a load under way, whose completion then never runs.
    void LoadScene(std::string sceneName, Action onSceneLoadCB);
    // First has `onAssetLoad` load each resource, and waits for the animated images that this queues. It is dropped
    // while another load runs.
    void LoadSceneWithAssets(std::string sceneName, std::vector<std::string> loadingAssets, AssetCallback onAssetLoad,
                             Action onSceneLoadCB);
    // The panel stays open.
    void CancelLoadScene();
    bool IsLoading() const { return curloadTask != nullptr; }

private:
    struct LoadTask {
        std::string loadSceneName;
        Action onLoadCB;
        bool isLoadAssets = false;
        std::vector<std::string> loadAssets = {};
        AssetCallback onAssetLoad = {};

        // Each resource is one step, and the scene is the last.
        void ShowProgress(float stepsDone) const;
    };

    void Begin(LoadTask task);
    Routine Load(std::shared_ptr<const LoadTask> task);
    static Routine LoadAssets(std::shared_ptr<const LoadTask> task);

    std::shared_ptr<const LoadTask> curloadTask;
};
