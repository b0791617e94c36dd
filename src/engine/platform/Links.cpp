/*
 * Checks an address and then either passes it to the desktop or, without a desktop window, appends
 * it to a list. The check comes first, so both kinds of run refuse the same addresses.
 */
#include "engine/platform/Links.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>

namespace {

struct LinksState {
    std::vector<std::string> recorded;
};

bool IsWebAddress(const std::string& url)
{
    // The parameter is unsigned so that UTF-8 bytes above 0x7f do not turn negative and pass for
    // control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

} // namespace

bool Links::Open(const std::string& url)
{
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"{}\": it is no web address", url);
        return false;
    }
    if (!Window::IsOnDesktop()) {
        Service<LinksState>().recorded.push_back(url);
        return true;
    }
    // SDL hands the address to xdg-open as one argument, with no shell between.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Links::Recorded()
{
    return Service<LinksState>().recorded;
}
