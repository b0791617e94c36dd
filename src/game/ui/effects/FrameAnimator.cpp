/*
 * Picks the frame from the total time played, so the loop needs no frame counter, and Play
 * restarts it by clearing that time.
 */
#include "game/ui/effects/FrameAnimator.h"

#include "engine/render/Decal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(FrameAnimator);

void FrameAnimator::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(curframeAnimation, AnimaRate, AnimaSpeed, isPlaying);
}

void FrameAnimator::Play(FrameAnimation animation)
{
    curframeAnimation = std::move(animation);
    animaTimer = 0;
    isPlaying = true;
}

void FrameAnimator::FixedUpdate()
{
    const std::vector<Sprite>& frames = curframeAnimation.FrameSequence;
    // An empty sequence must stop here, as the modulo below would divide by zero.
    if (!isPlaying || frames.empty())
        return;
    animaTimer += Time::fixedStep;
    // After 0.5 seconds at rate 30 and speed 1 this is 15, which in a sequence of 4 shows frame 3.
    // A negative product is held at 0, since it can't be converted to size_t.
    const auto periods = size_t(std::max(animaTimer * AnimaRate * AnimaSpeed, 0.0));
    GetNode().Get<Decal>()->paint.sprite = frames[periods % frames.size()];
}
