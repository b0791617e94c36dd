#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

struct FrameAnimation {
    void Fields(FieldList& fields) { FIELDS(FrameSequence); }

    std::vector<Sprite> FrameSequence;
};

// Loops pictures for ever on its node's Decal, in scaled time.
class FrameAnimator : public Component {
public:
    void Fields(FieldList& fields) override;
    void Play(FrameAnimation animation);

    FrameAnimation curframeAnimation;
    // Frames a second, and a factor on that.
    float AnimaRate = 30, AnimaSpeed = 1;
    // A template sets it to play from the start.
    bool isPlaying = false;

private:
    void FixedUpdate() override;

    double animaTimer = 0;
};
