#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// Messages go to standard error, and to the listeners of the thread that wrote them.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
    // Messages below this level are not printed, though listeners still hear them. It starts at Warning.
    static void SetPrintedLevel(LogLevel level);
};

// Hears what its own thread logs for as long as it exists.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;
    std::function<void(LogLevel, std::string_view)> hear;
};

// Runs game code from the engine: an error in it is logged, and the frame goes on.
template <class Code>
void Guarded(std::string_view what, Code&& code)
{
    try {
        code();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
    }
}
