/*
 * Passes text to and from SDL's clipboard, or keeps it in a shared state when there is no desktop
 * window.
 */
#include "engine/platform/Clipboard.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <memory>

namespace {

struct ClipboardState {
    std::string text;
};

} // namespace

std::string Clipboard::Text()
{
    if (!Window::IsOnDesktop())
        return Service<ClipboardState>().text;
    // SDL hands over a copy that must be released with SDL_free. It may be null, from which no
    // string can be made.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text)
{
    if (!Window::IsOnDesktop())
        Service<ClipboardState>().text = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
}
