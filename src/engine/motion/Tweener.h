#pragma once

#include "engine/base/Service.h"

#include <memory>

class Motion;

// Owns the tweens of a run and advances them in the order in which they were made.
class Tweener {
public:
    using Motions = std::vector<std::shared_ptr<Motion>>;

    static Tweener& Current() { return Service<Tweener>(); }

    std::weak_ptr<Motion> Start(std::shared_ptr<Motion> motion);
    // Those that have not ended, the steps of sequences included.
    Motions Select(const std::function<bool(const Motion&)>& matches) const;

    // Tweens that its callbacks start wait for the next one.
    void Update();
    // Drops every tween without a callback, and takes no more.
    void Close();
    bool IsClosed() const { return closed; }

private:
    Motions motions;
    bool closed = false;
};
