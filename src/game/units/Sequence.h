#pragma once

#include <functional>
#include <vector>

// A timeline of actions. It has no clock: its owner hands it the time that has passed.
class Sequence {
public:
    // Actions of one time run in the order added, and times that fall due together in the order first added. A run
    // under way does not see the addition.
    void AddEvent(float fireTime, std::function<void()> action);

    // Does nothing while it is playing.
    void PlaySequence();
    // Rewinds, and goes on playing if it was.
    void Reset();
    // Drops the rest of the run, even from inside one of its actions.
    void Stop() { playing = false; }
    // The next tick fires what is due and ends the run.
    void ForceEnd() { timer = totalTime; }
    void Tick(float timeHeap);

    bool isEnd() const { return ended; }
    bool isPlaying() const { return playing; }
    float GetTimerCount() const { return timer; }

    float totalTime = 0;

private:
    struct SequenceEvent {
        float fireTime;
        std::vector<std::function<void()>> events;
        bool pending = false;
    };

    std::vector<SequenceEvent> originalEvents;
    float timer = 0;
    bool playing = false, ended = false;
};
