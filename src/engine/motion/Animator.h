#pragma once

#include "engine/render/model/Model.h"
#include "engine/scene/Component.h"

// Plays the clips of the model that its node shows, on scaled time. Each clip is a state. Names that the model lacks
// are ignored. It only keeps time: bones are posed when they are drawn, and no clip ever moves a node.
class Animator : public Component {
public:
    void Fields(FieldList& fields) override;

    // Starts the trigger's clip after this frame's updates, from any state and even if it is playing. The last wins.
    void SetTrigger(std::string_view trigger);
    // Takes back a trigger that has not fired yet.
    void ResetTrigger(std::string_view trigger);
    // Enters a state now, dropping any waiting trigger. `progress` is 0 at the clip's start and 1 at its end.
    void CrossFade(std::string_view state, float seconds = 0, float progress = 0);

    // Empty when the model has no clips.
    const std::string& StateName() const;
    bool IsInState(std::string_view state) const { return StateName() == state; }
    // Goes on beyond 1 while a clip loops or holds its last frame.
    float Progress() const { return pose.progress; }
    Pose CurrentPose() const;

    // Stays until it is set again.
    float speed = 1;
    // The first state; without it, the model's first clip.
    std::string start;
    // The seconds over which a trigger or the end of a clip leads into the next.
    float blend = 0.08f;
    // Each animator shows its loops ahead by up to this share of their length, so that an army is not in lockstep.
    float stagger = 0.7f;

protected:
    void OnCreate() override { Bind(); }

private:
    // Time passes in the update, so that what follows a socket afterwards is never a frame behind.
    void Update() override;
    void LateUpdate() override;
    bool Bind();
    void Enter(const AnimationClip& clip, float seconds, float progress);

    ModelHandle model;
    Pose pose;
    const AnimationClip* triggered = nullptr;
    float fadeSeconds = 0, phase = 0;
};
