/*
 * Runs the game inside the calling process, one stepped frame at a time. Start sets up the clock,
 * random seed, screen and settings before it loads a scene; inputs are then fed and waits carried
 * out through Frame, which advances the clock, updates the engine and measures the update. `run`
 * holds the live game and is empty once it has quit, after which Current throws. Kill writes the
 * game's time into the options, from which Restart starts the next run. Doing and `waiting` label
 * what a slow frame is put down to.
 */
#include "driver/Driver.h"

#include "engine/Engine.h"
#include "engine/base/Resources.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameSettings.h"
#include "game/core/LoadSceneManager.h"
#include "game/economy/GameManager.h"

#include <chrono>
#include <fstream>
#include <unistd.h>

// Members are destroyed in reverse order: the renderer goes before its window, and the engine goes
// last.
struct Driver::Run {
    Engine engine;
    std::optional<InstanceLock> lock;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
};

namespace {

// Counted in frame lengths of stepped time, not in real seconds.
constexpr double longestLoading = 60;
constexpr float pixelsPerDragFrame = 24;
// Longer than this, a frame's update alone would drop the frame rate below 60.
constexpr double slowFrameMs = 16;

// Behind the loading panel: the data, or a scene.
bool IsLoading()
{
    // Exists is asked before Instance, so a scene without these managers counts as not loading.
    return (GameManager::Exists() && !GameManager::Instance().isloadedData) ||
           (LoadSceneManager::Exists() && LoadSceneManager::Instance().IsLoading());
}

double FrameLength()
{
    return 1.0 / Screen::TargetFrameRate();
}

DateTime ParseTime(const std::string& text)
{
    const auto time = DateTime::ParseIso(text);
    if (!time)
        throw DriverError(fmt::format("\"{}\" is no time such as 2027-01-04T10:00:00", text));
    return time->ToLocal();
}

// Writes UTC to the millisecond, in a form that ParseTime reads back when the game restarts.
std::string WriteTime(DateTime time)
{
    return time.ToUtc().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

double ResidentMegabytes()
{
    long total = 0, resident = 0;
    // The second field counts pages: 51200 pages of 4096 bytes are 200 MB. If the file can't be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

} // namespace

Driver::Driver(DriverOptions options) : options(std::move(options))
{
    Start();
}

// Defined here because Run is a complete type only in this file.
Driver::~Driver() = default;

void Driver::Start()
{
    Doing("start");
    run = std::make_unique<Run>();
    Files::SetDataFolder(options.data);
    run->lock.emplace(options.data);
    Clock::UseStepped(ParseTime(options.now));
    Random::Seed(options.seed);
    Screen::SetSize(options.size);
    if (!options.content.empty())
        Resources::AddOverrides(options.content);

    GameSettings& settings = GameSettings::Get();
    if (!options.settingsFile.empty())
        settings.Load(options.settingsFile);
    // Comes after the settings file so that the option wins over it. The developer option below
    // can switch the setting on but not off.
    if (!options.server.empty())
        settings.serverUrl = options.server;
    settings.developer |= options.developer;
    for (const std::string& assignment : options.overrides)
        settings.AddConfigOverride(assignment);

    if (options.render) {
        run->window.emplace(Window::Offscreen{options.size});
        run->renderer.emplace();
    }

    if (options.beforeScene)
        options.beforeScene();
    Scenes::LoadNow(options.scene);
    // "Boot" without waitForLoading returns before any frame has run, so the caller sees the
    // loading from its start.
    if (options.scene != "Boot") {
        Frames(2);
    } else if (options.waitForLoading) {
        WaitUntil([] { return GameManager::Instance().isloadedData; }, longestLoading);
        // What the end of loading opened starts and is laid out.
        Frames(2);
    }
}

Driver::Run& Driver::Current() const
{
    if (!run)
        throw DriverError("the game has quit");
    return *run;
}

void Driver::Frame()
{
    Engine& engine = Current().engine;
    const double length = FrameLength();
    Clock::Advance(length);

    // Loading is checked on both sides of the update, so a frame that starts or ends a load is
    // kept out of the figures outside loads.
    const bool loadingBefore = IsLoading();
    const auto began = std::chrono::steady_clock::now();
    engine.Frame(length);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    // A running mean, which needs no stored samples: after 10 ms and 20 ms it is 10 + (20 - 10) /
    // 2 = 15.
    stats.updateMsMean += (ms - stats.updateMsMean) / ++stats.frames;
    stats.updateMsMax = std::max(stats.updateMsMax, ms);
    if (!loadingBefore && !IsLoading())
        CountFrame(ms);

    if (Application::WantsToQuit()) {
        // The reason is copied before Quit takes the game down. Without a reason Frame returns
        // normally with no game left, so callers check `run` or Current again before going on.
        const std::string failure = Application::Failure();
        Quit();
        if (!failure.empty())
            throw DriverError(failure);
    }
}

void Driver::CountFrame(double ms)
{
    ++stats.framesOutsideLoads;
    const bool worst = ms > stats.updateMsMaxOutsideLoads, slow = ms > slowFrameMs;
    // The label is built only for a new worst or a slow frame, so ordinary frames skip reading the
    // top panel.
    if (!worst && !slow)
        return;
    const std::string top = TopPanel();
    const std::string doing = fmt::format("{}{} in {}, {} on top", waiting ? "waiting after " : "", input,
                                          Scenes::ActiveName(), top.empty() ? "nothing" : top);
    if (worst) {
        stats.updateMsMaxOutsideLoads = ms;
        stats.worstOutsideLoads = doing;
    }
    if (slow) {
        // Slow frames with the same label share an entry: 20 ms and 30 ms give a count of 2 and a
        // worst of 30.
        SlowFrames& kind = stats.slowOutsideLoads[doing];
        ++kind.count;
        kind.worstMs = std::max(kind.worstMs, ms);
    }
}

void Driver::Doing(std::string what)
{
    input = std::move(what);
    waiting = false;
}

void Driver::Frames(int count)
{
    Current();
    waiting = true;
    // A game that quits on the way ends the loop quietly; only a game already gone at the call
    // throws.
    for (int i = 0; i < count && run; ++i)
        Frame();
}

void Driver::Wait(double seconds)
{
    Current();
    waiting = true;
    // Half a frame of tolerance rounds to the nearest whole frame and absorbs rounding errors: at
    // 60 frames a second, 0.02 s runs one frame.
    while (run && seconds > FrameLength() / 2) {
        seconds -= FrameLength();
        Frame();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, double atMostSeconds)
{
    waiting = true;
    // The condition is tried before the first frame, so one that already holds costs no time.
    // Current comes first in the comma expression, so a condition is not asked about a game that
    // has quit.
    for (double waited = 0; Current(), !condition(); Frame()) {
        waited += FrameLength();
        if (waited > atMostSeconds)
            throw DriverError(fmt::format("still waiting after {} seconds", atMostSeconds));
    }
}

void Driver::WaitFor(std::string_view target, double atMostSeconds)
{
    try {
        WaitUntil([&] { return Shows(target); }, atMostSeconds);
    } catch (const DriverError& error) {
        // Puts the target in front of the message, which otherwise wouldn't tell what was being
        // waited for.
        throw DriverError(fmt::format("{}: {}", target, error.what()));
    }
}

std::string Driver::Tap(std::string_view target)
{
    Current();
    return Tap(PointOf(target));
}

std::string Driver::Tap(Vec2 point)
{
    Current();
    if (held.contains(0))
        throw DriverError("finger 0 is held");
    Doing(fmt::format("tap at ({:.0f}, {:.0f})", point.x, point.y));
    Input::FeedPress(0, FlipY(point));
    Frame();
    Current();
    // The path is read between press and release, since the release may close the panel that holds
    // the node. Renaming the input here puts a slow release down to that node.
    const Ref<Node> taker = Pointer::LastPressed();
    const std::string path = taker ? PathOf(*taker) : std::string();
    if (!path.empty())
        Doing("tap " + path);
    Input::FeedRelease(0, FlipY(point));
    Frame();
    return path;
}

void Driver::Drag(const std::vector<Vec2>& points)
{
    if (points.size() < 2)
        throw DriverError("a drag needs two points or more");
    if (held.contains(0))
        throw DriverError("finger 0 is held");
    Hold(0, points);
    Lift(0);
}

void Driver::Hold(int finger, const std::vector<Vec2>& points)
{
    if (points.empty())
        throw DriverError("a finger needs a point");
    if (finger < 0 || finger > 9)
        throw DriverError("fingers are numbered from 0 to 9");
    Current();
    // A new finger is pressed at the first point and moves on from the second. A finger already
    // down moves to the first point too, from where it was left.
    size_t next = 0;
    Doing(held.contains(finger) ? "drag" : fmt::format("drag from ({:.0f}, {:.0f})", points[0].x, points[0].y));
    if (!held.contains(finger)) {
        Input::FeedPress(finger, FlipY(points.front()));
        held[finger] = points.front();
        Frame();
        next = 1;
    }
    for (; next < points.size(); ++next)
        Move(finger, held[finger], points[next]);
}

void Driver::Lift(int finger)
{
    Current();
    const auto found = held.find(finger);
    if (found == held.end())
        throw DriverError(fmt::format("finger {} is not down", finger));
    Doing("lift");
    // The release needs the last held position, so the entry is erased after it.
    Input::FeedRelease(finger, FlipY(found->second));
    held.erase(found);
    Frame();
}

void Driver::Move(int finger, Vec2 from, Vec2 to)
{
    // 100 pixels take 5 steps of 20. At least one step is made, so a move to the same place still
    // runs a frame.
    const int steps = std::max(1, int(std::ceil(glm::distance(from, to) / pixelsPerDragFrame)));
    for (int step = 1; step <= steps; ++step) {
        Current();
        held[finger] = glm::mix(from, to, float(step) / steps);
        Input::FeedMove(finger, FlipY(held[finger]));
        Frame();
    }
}

void Driver::Reveal(std::string_view target)
{
    Current();
    Node& node = RequireActive(target);
    Doing(fmt::format("reveal {}", target));
    // Goes up through every ancestor, so nested scroll views are each scrolled, the innermost
    // first.
    for (Node* above = node.Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->Get<ScrollView>())
            view->Reveal(node);
    Frame();
    PointOf(target);
}

void Driver::Type(std::string text)
{
    Current();
    Doing("type");
    Input::FeedKeystroke({.text = std::move(text)});
    Frame();
}

void Driver::Key(std::string name)
{
    Current();
    Doing("key " + name);
    Input::FeedKeystroke({.key = std::move(name)});
    Frame();
}

void Driver::Away(double seconds)
{
    Doing(fmt::format("back after {:.0f} s away", seconds));
    Current().engine.EnterBackground();
    // The clock jumps between the two calls with no frame in between, so the game meets the whole
    // absence at once on its return.
    Clock::Advance(seconds);
    Current().engine.EnterForeground();
    Frame();
}

void Driver::WatchAdvert()
{
    // The advert must show within 2 seconds; its button may take the default limit.
    WaitFor("UI_Advert", 2);
    WaitFor("UI_Advert/btnCollect");
    Tap("UI_Advert/btnCollect");
}

void Driver::Quit()
{
    // Kill alone skips this call, so the game ends without the engine being told.
    Current().engine.Quit();
    Kill();
}

void Driver::Kill()
{
    Current();
    // The time is kept before the run is dropped, so that Restart can go on from it.
    options.now = WriteTime(Clock::Now());
    held.clear();
    run.reset();
}

void Driver::Restart(double secondsLater)
{
    if (run)
        Quit();
    // A game ended at 10:00 and restarted 3600 seconds later begins at 11:00. This also works
    // after Quit or Kill, and the random seed is the same again.
    options.now = WriteTime(ParseTime(options.now).AddSeconds(secondsLater));
    Start();
}

void Driver::Prepare(const Action& change)
{
    Current();
    change();
    // Saving has to come before the restart, which throws away the running game and the change
    // with it.
    GameManager::Save();
    Restart();
}

DriverStats Driver::TakeStats()
{
    if (Current().renderer) {
        // Drawn first so that the counts belong to the current scene.
        Draw();
        stats.drawCalls = run->renderer->Stats().drawCalls;
        stats.triangles = run->renderer->Stats().triangles;
    }
    stats.nodes = World::Current().CountNodes();
    stats.rssMb = ResidentMegabytes();
    return std::exchange(stats, {});
}

void Driver::Draw()
{
    if (!Current().renderer)
        throw DriverError("nothing is drawn without --render");
    run->renderer->Draw();
    Renderer::Finish();
}

void Driver::Shot(const std::filesystem::path& file)
{
    Picture().SavePng(file);
}

Bitmap Driver::Picture()
{
    // Frame doesn't call the renderer, so the picture is drawn on demand and shows the game as the
    // last frame left it, without moving it on.
    Draw();
    return run->renderer->ReadPixels();
}
