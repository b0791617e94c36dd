/*
 * Builds short scale animations out of tween sequences. The zooms share BeginZoom, which ties the
 * sequence and its ending to the node and selects real time. ShowScaleEffect reuses the double
 * zoom but switches it back to scaled time, and DoBigger builds a sequence of its own.
 */
#include "game/ui/effects/EffectExtension.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BigNumber.h"

namespace {

constexpr float quickStep = 0.1f;

TweenSequence BeginZoom(const Ref<Node>& node, Action onFinish)
{
    return TweenSequence::Create().SetOwner(node).RealTime().OnComplete(node.Get(), std::move(onFinish));
}

TweenSequence PopIn(const Ref<Node>& node, float duration, Ease ease, Action onFinish)
{
    // Set at once and not by a tween, so the node isn't seen at its old size before the growth
    // begins.
    node->SetScale(Vec3(0));
    return BeginZoom(node, std::move(onFinish)).Append(Tween::Scale(node, 1, duration).SetEase(ease));
}

} // namespace

void CustomExtension::ShowScaleEffect(Ref<Button> btn, Action onFinish)
{
    Node& node = btn->GetNode();
    // Without this, an unfinished squash would go on writing the same scale as the new one.
    Tween::KillAllOf(node);
    // The scale goes to 1.1 by 0.9, then 0.9 by 1.1, then 1. At 0.1 seconds a step the squash
    // takes 0.3 seconds.
    EffectExtension::ZoomEffect_Twice(node, 1.1f, 0.9f, quickStep, std::move(onFinish)).RealTime(false).SetTarget(node);
}

BigNumber CustomExtension::toBigNumber(std::string_view text)
{
    return BigNumber::Parse(text);
}

void TextEffectExtensions::DoBigger(Ref<Text> text, std::string str)
{
    Node& node = text->GetNode();
    const Tween grow = Tween::Scale(node, Vec3(2, 2, 0), quickStep);
    // The ending hangs on the first tween and not on the sequence, so the text changes at double
    // size, before the shrinking starts.
    if (!str.empty())
        grow.OnComplete(text.Get(), [text, str = std::move(str)] { text->SetText(str); });
    TweenSequence::Create().Append(grow).Append(Tween::Scale(node, 1, quickStep));
}

TweenSequence EffectExtension::ZoomEffect_Once(Ref<Node> node, float scale, float duration, Action onFinish)
{
    return BeginZoom(node, std::move(onFinish))
        .Append(Tween::Scale(node, scale, duration))
        .Append(Tween::Scale(node, 1, duration));
}

TweenSequence EffectExtension::ZoomEffect_Twice(Ref<Node> node, float scale1, float scale2, float duration,
                                                Action onFinish)
{
    // Appended steps run one after another, so the whole effect lasts three times `duration`.
    return BeginZoom(node, std::move(onFinish))
        .Append(Tween::Scale(node, Vec3(scale1, scale2, 0), duration))
        .Append(Tween::Scale(node, Vec3(scale2, scale1, 0), duration))
        .Append(Tween::Scale(node, 1, duration));
}

TweenSequence EffectExtension::ZoomEffect_Bounce(Ref<Node> node, float duration, Action onFinish)
{
    // OutElastic overshoots the full size and swings back to it.
    return PopIn(node, duration, Ease::OutElastic, std::move(onFinish));
}

TweenSequence EffectExtension::ZoomEffect_ZoomIn(Ref<Node> node, float duration, Action onFinish)
{
    return PopIn(node, duration, Ease::OutQuad, std::move(onFinish));
}
