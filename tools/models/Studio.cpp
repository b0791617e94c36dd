/*
 * Photographs models and templates in an offscreen window, with an engine that it steps by hand.
 * Take and Film put their subject into one shared set, point the camera with Aim and go through
 * Square, which captions, draws and crops. TakeScene bypasses the set, so the scene's own camera
 * is used. Subjects in the set are destroyed after their pictures, or they would stand in the next
 * one.
 */
#include "models/Studio.h"

#include "engine/base/Resources.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

constexpr float frameLength = 1.0f / 60;
constexpr float closePitch = 18, battlePitch = 48, battleDistance = 20, battlePixelsPerUnit = 50;

} // namespace

// The window has the canvas's proportions, rounded up in height; Square later cuts its middle out.
Studio::Studio(const std::filesystem::path& content, int width)
    : window(Window::Offscreen{{width, int(std::ceil(float(width) * Canvas::designSize.y / Canvas::designSize.x))}})
{
    Resources::AddOverrides(content);
    renderer.SetSupersampling(2);
}

Bitmap Studio::Take(const ModelHandle& model, const Shot& shot)
{
    Node& subject = Set().Find(shot.isRed ? "Red" : "Blue")->Clone(&Set());
    subject.SetRotation(FromEuler({0, shot.heading, 0}));
    subject.Get<ModelRenderer>()->model = model;
    subject.Get<Animator>()->CrossFade(shot.clip, 0, shot.progress);
    subject.SetActive(true);

    // The camera goes most of the way with a model that its clip throws.
    const Vec3 thrown = subject.Get<Animator>()->CurrentPose().Of(0).move * model->scale * Vec3(0.8f, 0.4f, 0.8f);
    const Vec3 middle = subject.ToWorld((model->low + model->high) * 0.5f + thrown), extent = model->high - model->low;
    // Extents of 1, 2 and 0.5 with a margin of 1.35 give a view 2.7 high, seen from 7.4 away.
    const float height = std::max({extent.x, extent.y, extent.z}) * shot.margin;
    if (shot.isFar)
        Aim(middle, battlePitch, battleDistance, float(Screen::Width()) / battlePixelsPerUnit);
    else
        Aim(middle, closePitch, 2 + height * 2, height);
    Bitmap picture = Square(shot.caption);
    subject.DestroyNow();
    return picture;
}

std::vector<Bitmap> Studio::Film(const std::string& path, float seconds, int frames, float height)
{
    Node& subject = TemplatePath{path}.Instantiate(&Set());
    subject.SetActive(true);
    Aim({0, height / 6, 0}, battlePitch, battleDistance, height);
    std::vector<Bitmap> film;
    for (int frame = 1; frame <= frames; ++frame) {
        Run(seconds / float(frames));
        film.push_back(Square(frame == 1 ? path : fmt::format("{:.2f} s", seconds * float(frame) / float(frames))));
    }
    subject.DestroyNow();
    return film;
}

Bitmap Studio::TakeScene(const std::string& path, float seconds)
{
    TemplatePath{path}.Instantiate(nullptr);
    Run(seconds);
    renderer.Draw();
    return renderer.ReadPixels();
}

Node& Studio::Set()
{
    if (!set)
        set = TemplatePath{"Studio/Set"}.Instantiate(nullptr);
    return *set;
}

// Here viewHeight is what the cropped square shows at the target's distance. The camera's field of
// view covers the whole window, so the height is first scaled up by the canvas's proportions.
void Studio::Aim(Vec3 target, float pitch, float distance, float viewHeight)
{
    Node& camera = *Set().Find("Camera");
    camera.SetRotation(FromEuler({pitch, 0, 0}));
    camera.SetPosition(target - camera.Rotation() * Vec3(0, 0, distance));
    const float uncropped = viewHeight * Canvas::designSize.y / Canvas::designSize.x;
    camera.Get<Camera>()->fieldOfView = glm::degrees(2 * std::atan(uncropped / 2 / distance));
}

void Studio::Run(float seconds)
{
    // A quarter of a second makes 15 frames; a span too short for one still runs one.
    for (long frames = std::max(1L, std::lround(seconds / frameLength)); frames > 0; --frames)
        engine.Frame(frameLength);
}

Bitmap Studio::Square(const std::string& caption)
{
    Set().GetInChildren<Text>()->SetText(caption);
    // A frame of no length brings the new caption and pose into the picture without moving the
    // clip on.
    engine.Frame(0);
    renderer.Draw();
    const Bitmap whole = renderer.ReadPixels();
    Bitmap square(glm::ivec2(whole.size.x));
    // Whole rows are copied, starting half the surplus height down. This works because the square
    // is as wide as the source.
    std::copy_n(&whole.At(0, (whole.size.y - whole.size.x) / 2), square.pixels.size(), square.pixels.begin());
    return square;
}
