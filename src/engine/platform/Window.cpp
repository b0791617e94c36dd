/*
 * Opens an SDL window with an OpenGL ES context, on the desktop or offscreen, and runs the game's
 * frame loop in it. Each round of Run takes the waiting events, lets the client compute a frame
 * and draw it, shows the result and sleeps until the next one is due. A wish to close, from the
 * window, a signal or RequestClose, travels as an SDL_QUIT event and sets `closed`, which Run
 * looks at between frames.
 */
#include "engine/platform/Window.h"

#include "engine/base/Service.h"
#include "engine/platform/Clock.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowInput.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <optional>
#include <thread>

namespace {

// A longer gap between two frames means that the machine slept or the process was stopped.
constexpr double longestFrameSeconds = 5;
// Leaves room for the title bar, and for panels that the display does not report.
constexpr float shareOfDisplay = 0.9f;
constexpr glm::ivec2 smallestSize{225, 400};

// Kept apart from the Window because IsOnDesktop is static and is also asked when no window
// exists.
struct WindowState {
    bool onDesktop = false;
};

// SDL's video must be running, as the driver's name is null otherwise.
bool DriverIs(std::initializer_list<std::string_view> names)
{
    return std::ranges::count(names, std::string_view(SDL_GetCurrentVideoDriver())) > 0;
}

// SDL's video half, which may run beside its sound.
struct Video {
    explicit Video(bool offscreen)
    {
        // Hints count only if they are set before SDL starts. This one leaves SIGINT and SIGTERM
        // to QuitSignals, where SDL would install handlers of its own.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        WindowInput::SetHints();
        // The override beats a driver named in the environment. The hint is reset once SDL has
        // started, so it does not linger for a later Video.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Read after the override, so an offscreen run counts as having chosen its driver and
        // passes the check below.
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool driverWasChosen = asked && *asked;
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (offscreen)
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started)
            throw WindowError(fmt::format("cannot open a display: {}", SDL_GetError()));
        // Left to itself, SDL would settle for a driver that shows nothing.
        if (!driverWasChosen && DriverIs({"offscreen", "dummy", "evdev"})) {
            // A constructor that throws gets no destructor call, so SDL's video has to be ended by
            // hand here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw WindowError("cannot open a display: the game needs a desktop, and neither DISPLAY nor "
                              "WAYLAND_DISPLAY leads to one");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// The largest size with the screen's shape that fits the display. For 750 by 1334 on a usable 1920
// by 1080, the room is 1728 by 972, the scales are 2.304 and about 0.729, and the smaller one
// gives 546 by 972.
glm::ivec2 SizeForDisplay()
{
    const Vec2 shape = Screen::Size();
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return shape;
    const Vec2 scales = Vec2(room.w, room.h) * shareOfDisplay / shape;
    return glm::round(shape * std::min(scales.x, scales.y));
}

// A null event leaves what arrived in the queue, for TakeEvents to read afterwards.
void WaitForEvent()
{
    // On its other drivers SDL waits by looking a thousand times a second.
    if (DriverIs({"x11", "wayland"}))
        SDL_WaitEvent(nullptr);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// Spaces frames evenly by sleeping. A late frame is not made up for.
class Pacer {
public:
    void WaitForNextFrame()
    {
        // At 60 frames a second each due time is about 16.7 ms after the last. If that has already
        // passed, the present becomes the new base, so a slow frame is not followed by a burst of
        // quick ones.
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen::TargetFrameRate(),
                       std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
};

} // namespace

// The order of the members matters, as they are destroyed from last to first: the signal watcher
// stops pushing events and the context and window go before SDL's video ends.
struct Window::Native {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<QuitSignals> signals;
    WindowInput input;
    bool closed = false;

    explicit Native(bool offscreen) : video(offscreen) {}

    void Open(const std::string& title, glm::ivec2 size, Uint32 flags)
    {
        // SDL reads these attributes when it creates the window and context, so they have to be
        // set before.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr eightBits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(eightBits, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // The window stays hidden until its context exists, so a driver without OpenGL ES 3.0
        // leads to an error and not to a window that flashes up.
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (window)
            context.reset(SDL_GL_CreateContext(window.get()));
        if (!context)
            throw WindowError(fmt::format("the game needs OpenGL ES 3.0, which the graphics driver does not offer: {}",
                                          SDL_GetError()));
        SDL_ShowWindow(window.get());
        MeasureScreen();
    }

    // The two sizes differ on a dense display, where one point may span several pixels. Drawing
    // goes by pixels, while SDL reports the mouse in points.
    void MeasureScreen()
    {
        glm::ivec2 pixels, points;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        Screen::SetSize(pixels);
        input.SetWindowSize(points);
    }

    void TakeEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Once set, `closed` stays set whatever events follow.
            closed |= event.type == SDL_QUIT;
            // Measured before the event is fed, so that the input already knows the new size.
            if (event.type == SDL_WINDOWEVENT)
                MeasureScreen();
            input.Feed(event);
        }
    }

    bool IsMinimised() const { return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

    void WaitWhileMinimised()
    {
        while (!closed && IsMinimised()) {
            WaitForEvent();
            TakeEvents();
        }
    }
};

Window::Window(const std::string& title) : native(std::make_unique<Native>(false))
{
    // Needs SDL running, which Native has seen to. A signal that comes while the window opens is
    // queued, and Run finds it in its first round.
    native->signals.emplace(&RequestClose);
    native->Open(title, SizeForDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(native->window.get(), smallestSize.x, smallestSize.y);
    SDL_GL_SetSwapInterval(1);
    // Set last, so that a failed opening leaves it false.
    Service<WindowState>().onDesktop = true;
}

Window::Window(Offscreen offscreen) : native(std::make_unique<Native>(true))
{
    native->Open("", offscreen.pixels, 0);
}

Window::~Window()
{
    Service<WindowState>().onDesktop = false;
}

void Window::SetIcon(glm::ivec2 size, std::span<const uint8_t> rgba)
{
    // Four bytes a pixel: an icon of 32 by 32 needs 4096.
    if (rgba.size() != size_t{4} * size.x * size.y)
        throw std::invalid_argument("the icon's pixels do not match its size");
    // The surface borrows the caller's pixels and only reads them. SDL makes its own copy for the
    // window, so neither has to outlive this call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(native->window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Run(WindowClient& client)
{
    Pacer pacer;
    double lastFrame = Clock::Seconds();
    while (true) {
        native->TakeEvents();
        double now = Clock::Seconds();
        const bool slept = now - lastFrame > longestFrameSeconds;
        if (slept || native->IsMinimised()) {
            // After a sleep the client goes to the background as of the last frame, so the time
            // away counts from there and not from the waking.
            Clock::AsOf(slept ? lastFrame : now, [&] { client.EnterBackground(); });
            // Returns at once if the machine slept but the window is visible.
            native->WaitWhileMinimised();
            // Still minimised here means that the window was closed meanwhile, so the client is
            // not brought to the foreground again.
            if (native->IsMinimised())
                return;
            client.EnterForeground();
            // Both are reset, so the next frame gets a step of 0 seconds and not the whole pause.
            now = lastFrame = Clock::Seconds();
        }
        if (native->closed)
            return;

        client.Frame(static_cast<float>(now - lastFrame));
        lastFrame = now;
        native->input.FollowTyping();
        client.Draw();
        SDL_GL_SwapWindow(native->window.get());
        // Limits the rate even where the display refreshes faster than the target, or where the
        // swap does not wait.
        pacer.WaitForNextFrame();
    }
}

// May be called from another thread, as the signal watcher does: SDL guards its event queue with a
// lock. The event also ends the wait of a minimised window.
void Window::RequestClose()
{
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

bool Window::IsOnDesktop()
{
    return Service<WindowState>().onDesktop;
}
