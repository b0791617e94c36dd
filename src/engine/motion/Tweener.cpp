/*
 * Keeps tweens in the order they were started, advances those outside a sequence by scaled or real
 * time, and drops the ended ones after each pass.
 */
#include "engine/motion/Tweener.h"

#include "engine/motion/Motion.h"
#include "engine/scene/Time.h"

std::weak_ptr<Motion> Tweener::Start(std::shared_ptr<Motion> motion)
{
    return closed ? nullptr : motions.emplace_back(std::move(motion));
}

Tweener::Motions Tweener::Select(const std::function<bool(const Motion&)>& matches) const
{
    Motions selected;
    for (const auto& motion : motions)
        if (!motion->HasEnded() && matches(*motion))
            selected.push_back(motion);
    return selected;
}

void Tweener::Update()
{
    const double scaledDelta = Time::Delta(), realDelta = Time::RealDelta();
    // The count is fixed first and elements are reached by index, because a callback may append to
    // the list and reallocate it.
    for (size_t i = 0, count = motions.size(); i < count; ++i) {
        Motion& motion = *motions[i];
        motion.FollowOwners();
        if (!motion.sequence)
            motion.Advance(motion.realTime ? realDelta : scaledDelta);
    }
    std::erase_if(motions, [](const auto& motion) { return motion->HasEnded(); });
}

void Tweener::Close()
{
    // Set before the killing, so that a Start made meanwhile adds nothing.
    closed = true;
    for (const auto& motion : std::exchange(motions, {}))
        motion->Kill();
}
