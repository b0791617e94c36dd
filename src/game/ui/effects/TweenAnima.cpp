/*
 * Checks the lists, then replaces any running sequence with one linear scale tween per step.
 */
#include "game/ui/effects/TweenAnima.h"

#include "engine/scene/Node.h"

REGISTER_COMPONENT(TweenAnima);

void TweenAnima::DoAnima(float startValue, const std::vector<float>& seqValues, const std::vector<float>& seqDurations)
{
    if (seqValues.size() != seqDurations.size())
        return Log::Error("动画参数数量不匹配");
    // Otherwise the old sequence would go on scaling the node against the new one. Mismatched
    // lists return earlier and leave it running.
    steps.Kill();
    GetNode().SetScale(Vec3(startValue));
    steps = TweenSequence::Create().SetOwner(this).RealTime();
    for (size_t i = 0; i < seqValues.size(); ++i)
        steps.Append(Tween::Scale(GetNode(), seqValues[i], seqDurations[i]).SetEase(Ease::Linear));
}
