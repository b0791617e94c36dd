/*
 * Runs timed actions off a timer that Tick advances: a rewind marks the entries pending, and each
 * loses the mark just before its actions run, so it fires once a run.
 */
#include "game/units/Sequence.h"

#include <algorithm>
#include <utility>

void Sequence::AddEvent(float fireTime, std::function<void()> action)
{
    auto event = std::ranges::find(originalEvents, fireTime, &SequenceEvent::fireTime);
    if (event == originalEvents.end())
        event = originalEvents.insert(event, {fireTime, {}});
    event->events.push_back(std::move(action));
}

void Sequence::PlaySequence()
{
    if (!std::exchange(playing, true))
        Reset();
}

void Sequence::Reset()
{
    for (SequenceEvent& event : originalEvents)
        event.pending = true;
    ended = false;
    timer = 0;
}

void Sequence::Tick(float timeHeap)
{
    if (!playing)
        return;
    timer += timeHeap;
    for (size_t i = 0; i < originalEvents.size(); ++i)
        if (originalEvents[i].fireTime <= timer && std::exchange(originalEvents[i].pending, false))
            for (size_t j = 0; playing && j < originalEvents[i].events.size(); ++j)
                originalEvents[i].events[j]();
    // Tested after the actions, so one set at exactly totalTime still runs. A run that an action
    // stopped does not count as ended.
    if (playing && totalTime <= timer) {
        ended = true;
        playing = false;
    }
}
