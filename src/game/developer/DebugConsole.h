#pragma once

#include "engine/base/Log.h"
#include "engine/platform/DateTime.h"
#include "game/core/MonoSingleton.h"

// The developer's console. From its start it keeps every logged message, and counts frames and texture memory;
// ConsoleWindow shows them.
class DebugConsole : public MonoSingleton<DebugConsole> {
public:
    struct LogInfo {
        std::string conditionStr() const { return fmt::format("[{}]  {}", timeStamp.ToString("HH:mm:ss"), condition); }

        uint64_t uid = 0;
        DateTime timeStamp;
        LogLevel level = LogLevel::Info;
        std::string condition, stackTrace;
    };

    static void StartDebugConsole(bool onlyError);
    // Offers a list of the children of the node of this name.
    static void SetDrawHierachy(const std::string& root);

    // The frames of the last full second.
    int FPS() const { return fps; }
    // In megabytes.
    float TexMemory() const { return texMemory; }
    float MaxTexMemory() const { return maxTexMemory; }

    // Oldest first.
    std::vector<LogInfo> logInfos;
    std::vector<std::string> drawHierachies;

private:
    void OnCreate() override;
    void Update() override;
    void Capture(LogLevel level, std::string_view message);

    std::optional<LogListener> listener;
    bool onlyError = false;
    uint64_t logUidCounter = 0;
    int fps = 0, fpsCounter = 0;
    double lastFpsCountTime = 0;
    float texMemory = 0, maxTexMemory = 0;
};
