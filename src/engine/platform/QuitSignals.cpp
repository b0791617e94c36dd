/*
 * Carries a signal from its handler to an ordinary thread through a semaphore, as sem_post is
 * among the few calls a handler may make.
 */
#include "engine/platform/QuitSignals.h"

#include <semaphore.h>

namespace {

// A signal handler can reach nothing but a global.
sem_t signalled;

void OnSignal(int)
{
    sem_post(&signalled);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> quit)
{
    // The semaphore must be ready before a handler can post to it.
    sem_init(&signalled, 0, 0);
    watcher = std::jthread([quit = std::move(quit)](std::stop_token stop) {
        while (!stop.stop_requested())
            if (sem_wait(&signalled) == 0 && !stop.stop_requested())
                quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &formerTerminate);
    sigaction(SIGINT, &action, &formerInterrupt);
}

QuitSignals::~QuitSignals()
{
    // The former handlers return first, so that no new signal posts to a semaphore about to be
    // destroyed. The stop is requested before the post, so the watcher wakes without calling
    // `quit`.
    sigaction(SIGTERM, &formerTerminate, nullptr);
    sigaction(SIGINT, &formerInterrupt, nullptr);
    watcher.request_stop();
    sem_post(&signalled);
    watcher.join();
    sem_destroy(&signalled);
}
