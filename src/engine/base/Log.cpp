/*
 * Prints a message with a prefix for its level, then hands the bare message to the listeners of
 * the calling thread. The threshold is one atomic that all threads share; each thread has its own
 * list, which therefore needs no lock.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <vector>

namespace {

std::atomic<LogLevel> printedLevel = LogLevel::Warning;
thread_local std::vector<LogListener*> listeners;

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    if (level >= printedLevel) {
        constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        const std::string line = fmt::format("{}{}\n", prefixes[static_cast<int>(level)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Goes by index because a listener made during a call may reallocate the list; it then hears
    // this message too.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->hear(level, message);
}

void Log::SetPrintedLevel(LogLevel level)
{
    printedLevel = level;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear(std::move(hear))
{
    listeners.push_back(this);
}

LogListener::~LogListener()
{
    // Searches the current thread's list, so a listener must end on the thread that made it.
    std::erase(listeners, this);
}
