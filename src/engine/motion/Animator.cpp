/*
 * Advances a pose through a model's clips and hands out copies of it. Binding is lazy: whatever
 * needs the model calls Bind, which succeeds once the node has a renderer with a model. Update
 * moves time and follows a clip's `next`, LateUpdate enters the waiting trigger, and every change
 * of clip after the first goes through Enter.
 */
#include "engine/motion/Animator.h"

#include "engine/base/Service.h"
#include "engine/render/Dice.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Animator);

namespace {

struct Phases {
    Dice dice{0};
};

} // namespace

void Animator::Fields(FieldList& fields)
{
    Component::Fields(fields);
    FIELDS(speed, start, blend, stagger);
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (const AnimationClip* clip = Bind() ? model->FindTriggered(trigger) : nullptr)
        triggered = clip;
}

void Animator::ResetTrigger(std::string_view trigger)
{
    if (triggered && triggered->trigger == trigger)
        triggered = nullptr;
}

void Animator::CrossFade(std::string_view state, float seconds, float progress)
{
    if (const AnimationClip* clip = Bind() ? model->FindClip(state) : nullptr)
        Enter(*clip, seconds, progress);
}

const std::string& Animator::StateName() const
{
    return pose.clip ? pose.clip->name : start;
}

Pose Animator::CurrentPose() const
{
    Pose shown = pose;
    // Only the copy is shifted, so Progress is unaffected. With phase 0.5 and stagger 0.7, a loop
    // is shown 0.35 of its length ahead.
    if (shown.clip && shown.clip->loop)
        shown.progress += phase * stagger;
    if (shown.fading && shown.fading->loop)
        shown.fadingProgress += phase * stagger;
    return shown;
}

void Animator::LateUpdate()
{
    if (triggered)
        Enter(*triggered, blend, 0);
}

void Animator::Update()
{
    if (!pose.clip)
        return;
    const float step = Time::Delta() * speed;
    pose.progress += step / pose.clip->seconds;
    if (pose.fading) {
        // A slowed or stopped animator still fades at the normal pace, and a fast one fades
        // faster. fadeSeconds is above 0 here, as Enter sets `fading` only then.
        pose.fadingShare -= std::max(step, Time::Delta()) / fadeSeconds;
        if (pose.fadingShare <= 0)
            pose.fading = nullptr;
    }
    if (pose.progress >= 1 && !triggered && !pose.clip->loop && !pose.clip->next.empty())
        Enter(*model->FindClip(pose.clip->next), blend, 0);
}

// A hidden animator can be called before it is created.
bool Animator::Bind()
{
    if (model)
        return true;
    ModelRenderer* renderer = GetNode().Peek<ModelRenderer>();
    if (!renderer || !renderer->model)
        return false;
    renderer->animator = this;
    model = renderer->model;
    phase = Service<Phases>().dice.Value();
    pose.clip = model->FindClip(start);
    if (!pose.clip && !model->clips.empty())
        pose.clip = &model->clips.front();
    return true;
}

void Animator::Enter(const AnimationClip& clip, float seconds, float progress)
{
    // The new pose is built from the old one before replacing it. A fade under way is cut short:
    // going from A to B and then to C, C blends with B alone.
    pose = {&clip, progress, seconds > 0 ? pose.clip : nullptr, pose.progress, 1};
    fadeSeconds = seconds;
    triggered = nullptr;
}
