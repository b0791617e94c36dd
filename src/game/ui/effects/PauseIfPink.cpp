/*
 * While enabled in a developer's run, reads back each drawn frame and sets the time scale to 0 at
 * the first magenta pixel.
 */
#include "game/ui/effects/PauseIfPink.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/core/GameSettings.h"

REGISTER_COMPONENT(PauseIfPink);

void PauseIfPink::OnEnable()
{
    if (GameSettings::Get().developer)
        Renderer::OnDrawn().Add(this, &PauseIfPink::Inspect);
}

void PauseIfPink::OnDisable()
{
    Renderer::OnDrawn().Remove(this);
}

void PauseIfPink::Inspect(const Renderer& renderer)
{
    const auto isMagenta = [](Bitmap::Pixel pixel) { return pixel.r == 255 && pixel.g == 0 && pixel.b == 255; };
    // The scale is tested first, so no pixels are read back while time already stands still.
    if (Time::Scale() > 0 && std::ranges::any_of(renderer.ReadPixels().pixels, isMagenta)) {
        Log::Warning("frame {} has magenta in it, so time is stopped", Time::Frame());
        Time::SetScale(0);
    }
}
