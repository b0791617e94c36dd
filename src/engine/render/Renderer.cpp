/*
 * Draws a frame from the back to the front: the backdrop, the 3D world if there is a main camera,
 * then the canvas if there is one. It gathers the frame's figures on the way, publishes them and
 * tells the listeners. Whether a renderer exists, and who listens, is kept in a service, so both
 * can be asked without one.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Service.h"
#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"

namespace {

struct RendererPresence {
    bool exists = false;
    Event<const Renderer&> drawn;
};

void Fill(const Rect& area, Color color)
{
    if (area.IsEmpty())
        return;
    const glm::ivec2 corner = area.min, size = area.Size();
    // A clear ignores the viewport but keeps to the scissor box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void PaintBackdrop(Color background, Color bars)
{
    const Vec2 screen = Screen::Size();
    const Rect viewport = Canvas::Viewport();
    // The bars go over the background, left and right of the viewport.
    Fill({{0, 0}, screen}, background);
    Fill({{0, 0}, {viewport.min.x, screen.y}}, bars);
    Fill({{viewport.max.x, 0}, screen}, bars);
}

bool IsSoftwareDriver()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "SwiftShader");
}

} // namespace

// Each pass sets the GL state that it needs, and they draw from the back to the front.
struct Renderer::Passes {
    // Declared first, as the passes hold on to it, and so destroyed last.
    TextureCache textures;
    CanvasPass canvas{textures};
    // Made with the first camera.
    std::optional<WorldPass> world;
};

// The driver's name can be read only with a GL context current. Software drivers get no
// supersampling.
Renderer::Renderer() : passes(std::make_unique<Passes>()), supersampling(IsSoftwareDriver() ? 1 : 2)
{
    Service<RendererPresence>().exists = true;
}

// Defined here, where Passes is a complete type.
Renderer::~Renderer() = default;

bool Renderer::Exists()
{
    return Service<RendererPresence>().exists;
}

Event<const Renderer&>& Renderer::OnDrawn()
{
    return Service<RendererPresence>().drawn;
}

void Renderer::Draw()
{
    stats = {};
    const Ref<Canvas> canvas = Canvas::Current();
    if (canvas)
        PaintBackdrop(canvas->background, canvas->barColor);
    else
        Fill({{0, 0}, Screen::Size()}, {0, 0, 0, 1});
    if (Camera::Main()) {
        if (!passes->world)
            passes->world.emplace(passes->textures);
        passes->world->Draw(supersampling, stats);
    }
    // The canvas covers the whole screen, whatever viewport was set before.
    glViewport(0, 0, Screen::Width(), Screen::Height());
    if (canvas)
        passes->canvas.Draw(canvas->Graphics(), stats);
    passes->textures.EndFrame();
    stats.textureBytes = passes->textures.Bytes();
    // Published before the event, so that listeners find this frame's figures.
    RenderStats::Latest() = stats;
    OnDrawn()(*this);
}

void Renderer::Finish()
{
    glFinish();
}

Bitmap Renderer::ReadPixels() const
{
    Bitmap bitmap(Screen::Size());
    const int width = bitmap.size.x, height = bitmap.size.y;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
    // GL gives the bottom row first, so rows are swapped end for end; an odd middle row stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    // Blending may leave any alpha behind, and the picture should be opaque.
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}
