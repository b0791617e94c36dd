/*
 * Runs real windows, mostly offscreen, and checks their size, their frame loop, and what happens
 * on sleep, signals and a missing display. Recorder is the client that Window::Run calls back: it
 * notes the calls with the clock's time and lets a script steer the run from inside a frame. A
 * stepped clock makes those times exact. The last test opens no window and covers the clipboard
 * and links without one.
 */
#include "engine/platform/Window.h"

#include "engine/base/Service.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Links.h"
#include "engine/platform/Screen.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"

#include <GLES3/gl3.h>
#include <csignal>

namespace {

// Notes each call with the time that the clock shows, and runs `script` in each frame.
struct Recorder : WindowClient {
    // Must be set before Run, because an empty std::function throws when called.
    std::function<void(int frame)> script;
    std::vector<std::string> calls;
    int frames = 0;

    void Note(std::string_view call) { calls.push_back(fmt::format("{} {}", call, Clock::Now().ToString("HH:mm:ss"))); }
    void Frame(float realDelta) override
    {
        Note(fmt::format("frame of {}", realDelta));
        // The script gets the number of the frame before the increment, so the first is 0. The
        // call was noted earlier, so it carries the time from before the script moved the clock.
        script(frames++);
    }
    void Draw() override {}
    void EnterBackground() override { Note("background"); }
    void EnterForeground() override { Note("foreground"); }
};

TEST(Window, TheOffscreenContextHasExactlyTheSizeAskedFor)
{
    ServiceScope run;
    const Window window(Window::Offscreen{{1300, 2100}});
    EXPECT_EQ(Screen::Size(), glm::ivec2(1300, 2100));
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> corner{};
    // Reads the last pixel of the last row. A smaller surface would leave it outside, and the
    // array would keep its zeros.
    glReadPixels(1299, 2099, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, testing::ElementsAre(255, 0, 255, 255));
}

TEST(Window, WithoutADisplayItSaysSo)
{
    ScopedVariable x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", "none"), driver("SDL_VIDEODRIVER", nullptr);
    ServiceScope run;
    // An earlier offscreen context must not count as having asked for that driver.
    Window(Window::Offscreen{{8, 8}});
    EXPECT_THAT([] { Window("Test"); }, testing::ThrowsMessage<WindowError>(testing::HasSubstr("display")));
}

TEST(Window, SleepArrivesAsAStayInTheBackgroundThatBeganBeforeIt)
{
    ServiceScope run;
    Clock::UseStepped(DateTime::FromParts({2027, 1, 4, 10}));
    Window window(Window::Offscreen{{8, 8}});
    Recorder client;
    // Frame 0 moves the clock by one second, an ordinary step. Frame 1 moves it by an hour, which
    // counts as sleep. Frame 2 asks to close, or the run would go on.
    client.script = [](int frame) { frame < 2 ? Clock::Advance(frame == 0 ? 1 : 3600) : Window::RequestClose(); };
    window.Run(client);
    // The background call still shows 10:00:01, the time before the gap, and the foreground call
    // shows 11:00:01. The frame after it gets a delta of 0, so the game never sees the 3600
    // seconds.
    EXPECT_THAT(client.calls, testing::ElementsAre("frame of 0 10:00:00", "frame of 1 10:00:01", "background 10:00:01",
                                                   "foreground 11:00:01", "frame of 0 11:00:01"));
}

TEST(Window, SignalsEndTheRunInsteadOfTheProcess)
{
    ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    // Both signals get their own services and window, so the first run's end cannot leak into the
    // second.
    for (const int signal : {SIGTERM, SIGINT}) {
        ServiceScope run;
        Clock::UseStepped({});
        Window window("Test");
        EXPECT_NEAR(static_cast<double>(Screen::Width()) / Screen::Height(), 750.0 / 1334, 0.01);
        EXPECT_LT(Screen::Height(), 768);
        Recorder client;
        client.script = [signal](int frame) {
            // Nothing here requests a close, so only the signal can end the run. By default either
            // signal would kill the test process.
            if (frame == 0)
                std::raise(signal);
        };
        window.Run(client);
        EXPECT_GE(client.frames, 1);
    }
}

TEST(Window, WithoutOneTheClipboardAndWebLinksStayInTheRun)
{
    ServiceScope run;
    LogCapture log;
    Clipboard::SetText("兔");
    EXPECT_EQ(Clipboard::Text(), "兔");
    // A file scheme, something that looks like an option, a space and a line break are each
    // refused, with one warning apiece, hence the 4 below.
    for (const char* bad : {"file:///etc/passwd", "--help", "https://example.org/a b", "https://example.org/\n"})
        EXPECT_FALSE(Links::Open(bad)) << bad;
    EXPECT_EQ(log.TakeWarnings().size(), 4u);
    EXPECT_TRUE(Links::Open("https://example.org/?a=1&b=2"));
    EXPECT_THAT(Links::Recorded(), testing::ElementsAre("https://example.org/?a=1&b=2"));
}

} // namespace
