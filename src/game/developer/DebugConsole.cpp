/*
 * Collects log messages through a listener and samples frame rate and texture memory once it is
 * created. Calling either static method reaches Instance(), and OnCreate then places the window
 * that reads the public lists.
 */
#include "game/developer/DebugConsole.h"

#include "engine/platform/Clock.h"
#include "engine/platform/StackTrace.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "game/ui/UIMgr.h"

#include <algorithm>

REGISTER_COMPONENT(DebugConsole);

void DebugConsole::StartDebugConsole(bool onlyError)
{
    Instance().onlyError = onlyError;
}

void DebugConsole::SetDrawHierachy(const std::string& root)
{
    std::vector<std::string>& roots = Instance().drawHierachies;
    if (std::ranges::count(roots, root) == 0)
        roots.push_back(root);
}

void DebugConsole::OnCreate()
{
    MonoSingleton::OnCreate();
    listener.emplace(std::bind_front(&DebugConsole::Capture, this));
    // The first count starts here; from 0, the first Update could close a window holding a single
    // frame.
    lastFpsCountTime = Time::RealNow();
    Templates::Instantiate("Prefabs/Developer/ConsoleWindow", &UIMgr::Instance().UIRoot());
}

void DebugConsole::Update()
{
    ++fpsCounter;
    if (Time::RealNow() - lastFpsCountTime >= 1) {
        // The count is taken and reset in one step, so the next window starts empty.
        fps = std::exchange(fpsCounter, 0);
        lastFpsCountTime = Time::RealNow();
    }
    texMemory = float(RenderStats::Latest().textureBytes) / (1 << 20);
    maxTexMemory = std::max(maxTexMemory, texMemory);
}

void DebugConsole::Capture(LogLevel level, std::string_view message)
{
    if (onlyError && level != LogLevel::Error)
        return;
    // The uid keeps rising when logInfos is cleared, so a number is not used twice.
    logInfos.push_back({++logUidCounter, Clock::DeviceNow(), level, std::string(message), CaptureStackTrace()});
}
