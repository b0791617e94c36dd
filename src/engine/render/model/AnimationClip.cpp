/*
 * Evaluates animation curves and blends two clips into one bone pose. Pose::Of samples the current
 * clip and, during a fade, the old one; each sample reads three curves.
 */
#include "engine/render/model/AnimationClip.h"

namespace {

// Level at the ends and wherever the value turns back.
Vec3 SlopeAt(const std::vector<Curve::Key>& keys, size_t i)
{
    Vec3 slope(0);
    if (i == 0 || i + 1 == keys.size())
        return slope;
    const Vec3 before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    const Vec3 after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    // The harmonic mean leans to the gentler side, which prevents overshooting: slopes 1 and 3
    // give 1.5. The test also keeps the divisor from being 0.
    for (int axis = 0; axis < 3; ++axis)
        if (before[axis] * after[axis] > 0)
            slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    return slope;
}

} // namespace

Vec3 Curve::At(float time, Vec3 withoutKeys) const
{
    if (keys.empty())
        return withoutKeys;
    if (time <= keys.front().time)
        return keys.front().value;
    // Written as a negation so that a NaN ends here too, instead of running the search below past
    // the last key.
    if (!(time < keys.back().time))
        return keys.back().value;

    size_t i = 1;
    while (keys[i].time <= time)
        ++i;
    const Key &from = keys[i - 1], &to = keys[i];
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (linear)
        return glm::mix(from.value, to.value, t);
    // A cubic Hermite curve; `span` converts the slopes from per unit of time to per segment.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * SlopeAt(keys, i - 1) - t * SlopeAt(keys, i));
}

BonePose AnimationClip::Sample(size_t bone, float progress) const
{
    if (bone >= tracks.size())
        return {};
    const Track& track = tracks[bone];
    const float time = loop ? glm::fract(progress) : progress;
    return {track.move.At(time, Vec3(0)), track.turn.At(time, Vec3(0)), track.scale.At(time, Vec3(1))};
}

BonePose Pose::Of(size_t bone) const
{
    const BonePose pose = clip ? clip->Sample(bone, progress) : BonePose();
    if (!fading)
        return pose;
    const BonePose old = fading->Sample(bone, fadingProgress);
    // The short way round, so that a wheel or a somersault does not unwind.
    const Vec3 turnBack = glm::mod(old.turn - pose.turn + 180.0f, 360.0f) - 180.0f;
    return {glm::mix(pose.move, old.move, fadingShare), pose.turn + turnBack * fadingShare,
            glm::mix(pose.scale, old.scale, fadingShare)};
}
