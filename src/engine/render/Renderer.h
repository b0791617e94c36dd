#pragma once

#include "engine/base/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderStats.h"

#include <memory>

// Draws the scene into the current context's framebuffer, at the size of Screen. It is made after the Window and ends
// before it. A run has at most one, since it takes over the pixels of the textures that it draws.
class Renderer {
public:
    // Throws when the driver refuses a shader.
    Renderer();
    ~Renderer();

    // False in a run that draws nothing, which then need not prepare any pixels.
    static bool Exists();
    // Raised at the end of each Draw.
    static Event<const Renderer&>& OnDrawn();

    void Draw();
    // Waits until the picture is drawn. Where no window shows it, unfinished ones would otherwise pile up in the
    // driver.
    static void Finish();
    const RenderStats& Stats() const { return stats; }
    // The 3D world is drawn with this many pixels each way to one of the screen: 2, or 1 on a software driver.
    void SetSupersampling(int factor) { supersampling = factor; }

    // What Draw left, for as long as the window has not shown it.
    Bitmap ReadPixels() const;
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const { ReadPixels().SavePng(file); }

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
    RenderStats stats;
    int supersampling;
};
