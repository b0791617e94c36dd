#pragma once

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Node.h"

// Takes pictures of models and templates on the set "Studio/Set", reading them straight from a content folder.
class Studio {
public:
    struct Shot {
        std::string caption;
        // The model's heading: at 180 it faces the camera.
        float heading = 150;
        bool isRed = false;
        // From the height and distance of a battle's camera, at the size that it has in the game's window.
        bool isFar = false;
        std::string clip;
        float progress = 0;
        // The height of the view against that of the model.
        float margin = 1.35f;
    };

    // Pictures are this wide. They are square, apart from a whole scene's.
    Studio(const std::filesystem::path& content, int width);

    Bitmap Take(const ModelHandle& model, const Shot& shot);
    // A row of moments of a template, such as an effect, which stands in a view `height` units high.
    std::vector<Bitmap> Film(const std::string& path, float seconds, int frames, float height);
    // A template from its own camera.
    Bitmap TakeScene(const std::string& path, float seconds);

    const RenderStats& Stats() const { return renderer.Stats(); }

private:
    Node& Set();
    void Aim(Vec3 target, float pitch, float distance, float viewHeight);
    void Run(float seconds);
    Bitmap Square(const std::string& caption);

    Engine engine;
    Window window;
    Renderer renderer;
    Ref<Node> set;
};
