#include "engine/render/Renderer.h"

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasPass.h"
#include "engine/ui/Canvas.h"

namespace {

struct RendererPresence {
    bool exists = false;
};

void Paint(const Rect& area, Color color)
{
    if (area.IsEmpty())
        return;
    const glm::ivec2 corner = area.min, size = area.Size();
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
    Paint({{0, 0}, screen}, background);
    Paint({{0, 0}, {viewport.min.x, screen.y}}, bars);
    Paint({{viewport.max.x, 0}, screen}, bars);
}

} // namespace

// Each pass sets the GL state that it needs, and they draw from the back to the front.
struct Renderer::Passes {
    TextureCache textures;
    CanvasPass canvas{textures};
};

Renderer::Renderer() : passes(std::make_unique<Passes>())
{
    Service<RendererPresence>().exists = true;
}

Renderer::~Renderer() = default;

bool Renderer::Exists()
{
    return Service<RendererPresence>().exists;
}

void Renderer::Draw()
{
    stats = {};
    glViewport(0, 0, Screen::Width(), Screen::Height());
    if (const Ref<Canvas> canvas = Canvas::Current()) {
        PaintBackdrop(canvas->background, canvas->barColor);
        passes->canvas.Draw(canvas->Graphics(), stats);
    } else {
        Paint({{0, 0}, Screen::Size()}, {0, 0, 0, 1});
    }
    passes->textures.EndFrame();
    stats.textureBytes = passes->textures.Bytes();
}

Bitmap Renderer::ReadPixels() const
{
    Bitmap bitmap(Screen::Size());
    const int width = bitmap.size.x, height = bitmap.size.y;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}
