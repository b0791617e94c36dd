#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

// How a bone differs from the way it was modelled. It turns (in degrees) and scales about its joint.
struct BonePose {
    Vec3 move{0}, turn{0}, scale{1};
};

// A value that changes over a clip. It passes smoothly through its keys and never overshoots them.
struct Curve {
    struct Key {
        // From 0 to 1 over the clip.
        float time;
        Vec3 value;
    };

    Vec3 At(float time, Vec3 withoutKeys) const;

    std::vector<Key> keys;
    bool linear = false;
};

// One named movement of a model's bones.
struct AnimationClip {
    struct Track {
        Curve move, turn, scale;
    };

    // `progress` counts runs of the clip: beyond 1 it loops or holds its last frame.
    BonePose Sample(size_t bone, float progress) const;

    std::string name, trigger;
    // The clip that follows when this one ends, if any.
    std::string next;
    float seconds = 1;
    bool loop = false;
    // By bone; those beyond the end stay still.
    std::vector<Track> tracks;
};

// A moment of a clip, while another may still be fading out.
struct Pose {
    const AnimationClip* clip = nullptr;
    float progress = 0;
    const AnimationClip* fading = nullptr;
    float fadingProgress = 0, fadingShare = 0;

    BonePose Of(size_t bone) const;
};
