/*
 * Each component starts an endless or single tween on its own node and, where it keeps the handle,
 * kills it when the node is hidden. Those that start in OnEnable begin afresh at every showing,
 * while those that start in OnCreate or OnStart do so once. Killing a tween leaves the node
 * wherever it was, so several OnDisable methods also put back the resting scale, place or
 * rotation.
 */
#include "game/ui/effects/LoopingEffects.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/EffectExtension.h"

REGISTER_COMPONENT(UI_Effect);
REGISTER_COMPONENT(UI_Punch);
REGISTER_COMPONENT(UI_Movement);
REGISTER_COMPONENT(UI_Punch1);
REGISTER_COMPONENT(UI_Enlarge);
REGISTER_COMPONENT(UI_FadeOut);
REGISTER_COMPONENT(UI_Shake);

void UI_Effect::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(scale1, scale2, duration);
}

void UI_Effect::OnStart()
{
    tween = EffectExtension::ZoomEffect_Twice(GetNode(), scale1, scale2, duration).SetLoops(Tween::forever);
}

void UI_Effect::OnDisable()
{
    tween.Kill();
    // Assumes a resting scale of 1; a template's other scale is not restored.
    GetNode().SetScale(Vec3(1));
}

void OffsetLoop::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(offset, duration);
}

void OffsetLoop::OnEnable()
{
    // The place is read when the tween begins, so whoever shows the node can still put it somewhere.
    const auto begin = [this] {
        rest = GetNode().AnchoredPosition();
        // Counts from the stored place, not the current one, so no error builds up over the loops:
        // at share 0.5 an offset of 20 gives rest + 10.
        return [this](float share) { GetNode().SetAnchoredPosition(*rest + offset * share); };
    };
    tween = Tween::Custom(GetNode(), duration, begin).SetLoops(Tween::forever, kind).RealTime();
}

void OffsetLoop::OnDisable()
{
    tween.Kill();
    // Still empty if the node was hidden before the tween began, and then there is nothing to
    // undo. Emptying it makes the next showing read the place anew.
    if (const auto place = std::exchange(rest, std::nullopt))
        GetNode().SetAnchoredPosition(*place);
}

void UI_Punch1::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(offset, duration);
}

void UI_Punch1::OnCreate()
{
    constexpr Vec3 start{0, 100, 0};
    GetNode().SetLocalPosition(start);
    const Tween bob = Tween::MoveLocal(GetNode(), start + Vec3(offset, 0), duration);
    bob.SetEase(Ease::Linear).SetLoops(Tween::forever, Loop::Yoyo).SetId(1);
}

void UI_Enlarge::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(targetScale, duration);
}

void UI_Enlarge::OnStart()
{
    Tween::Scale(GetNode(), targetScale, duration).SetLoops(Tween::forever, Loop::Yoyo).RealTime();
}

void UI_FadeOut::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(isLoop, duration);
}

void UI_FadeOut::OnEnable()
{
    const Ref<Graphic> img = GetNode().Get<Image>();
    // An earlier fade may have been cut short or ended at 0, so each showing starts opaque.
    img->SetAlpha(1);
    fadeout_tween =
        Tween::Fade(img, 0, duration).SetEase(Ease::Linear).SetLoops(isLoop ? Tween::forever : 1, Loop::Yoyo);
}

void UI_Shake::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(duration, angle);
}

void UI_Shake::OnEnable()
{
    constexpr float period = 2;
    constexpr int swings = 3;

    Node& node = GetNode();
    node.SetLocalRotation(FromEuler({0, 0, angle}));
    tween = TweenSequence::Create().SetOwner(node).SetLoops(Tween::forever);
    for (int i = 0; i < swings; ++i) {
        tween.Append(Tween::Rotate(node, {0, 0, angle}, duration));
        // Twice the time for twice the way: from 10 to -10 degrees is 20, which keeps the speed of
        // the swing even.
        tween.Append(Tween::Rotate(node, {0, 0, -angle}, 2 * duration));
    }
    // The delay runs alongside from 0 and sets the least length of a loop. At the default 0.2 the
    // swings take 3 * (0.2 + 0.4) = 1.8 seconds, so the node rests upright for 0.2.
    tween.Append(Tween::Rotate(node, Vec3(0), 0)).Insert(0, Tween::Delay(period));
}

void UI_Shake::OnDisable()
{
    tween.Kill();
    GetNode().SetLocalRotation(FromEuler(Vec3(0)));
}
