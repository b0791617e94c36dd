#pragma once

#include <csignal>
#include <functional>
#include <thread>

// While it exists, SIGTERM and SIGINT call a function instead of ending the process. The call comes from a thread of
// its own, where it may do what a signal handler may not, such as waking the main thread. One exists at a time.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();

private:
    struct sigaction formerTerminate, formerInterrupt;
    std::jthread watcher;
};
