#pragma once

#include <memory>
#include <string>

// How far a scene load has come. When it is done, the scene's objects have been created.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool isDone = false;
    // The scene was missing or malformed, which is logged. The old scene is still there.
    bool failed = false;
};

// A scene is the template "Scenes/<name>", whose children become the root nodes. Loading one destroys every root that
// is not persistent.
class Scenes {
public:
    // Takes a few frames. A new load takes the place of one under way, which then never finishes.
    static std::shared_ptr<const SceneLoad> Load(std::string name);
    // Throws DataError when the scene is missing or malformed.
    static void LoadNow(const std::string& name);
    static const std::string& ActiveName();

    static void Update();
};
