#pragma once

#include "driver/ScreenReading.h"
#include "engine/base/Event.h"
#include "engine/render/Bitmap.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

struct DriverOptions {
    std::filesystem::path data;
    uint64_t seed = 1;
    // The local time at launch.
    std::string now = "2027-01-04T10:00:00";
    glm::ivec2 size{750, 1334};
    // Each is FIELD=VALUE, for a scalar field of Config.
    std::vector<std::string> overrides;
    std::filesystem::path content, settingsFile;
    std::string server;
    bool developer = false, render = false;
    // False hands over the game before its first frame.
    bool waitForLoading = true;
    // The first scene. Only Boot loads the game, so only it is waited for.
    std::string scene = "Boot";
    // Runs before the first scene loads, once the data folder and the clock are set.
    Action beforeScene;
};

// Frames of one kind whose update took longer than one frame may at 60 a second.
struct SlowFrames {
    int count = 0;
    double worstMs = 0;
};

struct DriverStats {
    int frames = 0;
    double updateMsMean = 0, updateMsMax = 0;
    // Of the frames that neither began nor ended while the game loaded its data or a scene.
    int framesOutsideLoads = 0;
    double updateMsMaxOutsideLoads = 0;
    // What the worst of them was doing: the input or the wait after it, the scene and the panel on top after it.
    std::string worstOutsideLoads;
    // Those over 16 ms, by what they were doing.
    std::map<std::string, SlowFrames> slowOutsideLoads;
    int drawCalls = 0, triangles = 0, nodes = 0;
    double rssMb = 0;
};

// Plays the real game from its real boot sequence, without a window and on a stepped clock. Points are pixels from the
// top left, and ScreenReading.h says what a target is. What cannot be done throws DriverError.
class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    void Wait(double seconds);
    void Frames(int count);
    // Runs frames until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, double atMostSeconds = 30);
    void WaitFor(std::string_view target, double atMostSeconds = 30);

    // These answer the path of what took the press.
    std::string Tap(std::string_view target);
    std::string Tap(Vec2 point);
    void Drag(const std::vector<Vec2>& points);
    // Puts a finger down at the first point, or moves it on from where it is held, and keeps it down. Finger 0 is the
    // one that Tap and Drag use, so they may not be used while it is held.
    void Hold(int finger, const std::vector<Vec2>& points);
    void Lift(int finger);
    void Reveal(std::string_view target);
    void Type(std::string text);
    void Key(std::string name);
    void Away(double seconds);
    // Waits for the advert to show, sits through it and collects. AdvertNetwork::SetOnline takes adverts away.
    void WatchAdvert();

    // Quits as closing the window does.
    void Quit();
    // Ends the run with no chance to save.
    void Kill();
    bool IsRunning() const { return run != nullptr; }
    // Starts again on the same data folder, this long after the last run ended. One that still runs is quit first.
    void Restart(double secondsLater = 0);
    // Makes a prepared save and starts from it: `change` edits the loaded records and live values.
    void Prepare(const Action& change);

    DriverStats TakeStats();
    // Draws the screen. Needs `render`.
    void Draw();
    void Shot(const std::filesystem::path& file);
    Bitmap Picture();

    // The next start uses them as they are then.
    DriverOptions options;
    LogCapture log;

private:
    struct Run;

    void Start();
    Run& Current() const;
    void Frame();
    void CountFrame(double ms);
    // The input that the frames from now on answer, as the stats tell it.
    void Doing(std::string what);
    // Over frames, a few pixels in each.
    void Move(int finger, Vec2 from, Vec2 to);

    std::unique_ptr<Run> run;
    // The fingers that are down, and where.
    std::map<int, Vec2> held;
    DriverStats stats;
    // The last input, and whether the frames since then only wait.
    std::string input = "start";
    bool waiting = false;
};
