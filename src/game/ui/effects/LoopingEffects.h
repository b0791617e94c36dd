#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// Components that a template puts on a node to keep it moving. They run on real time unless they say otherwise.

// Wobbles wide and tall from its start until it is first hidden.
class UI_Effect : public Component {
public:
    void Fields(FieldList& fields) override;

    float scale1 = 1.1f, scale2 = 0.9f, duration = 0.1f;

private:
    void OnStart() override;
    void OnDisable() override;

    Tween tween;
};

// What the effects that shift their node share. Hiding puts the node back where it began.
class OffsetLoop : public Component {
public:
    void Fields(FieldList& fields) override;

    Vec2 offset{0};
    float duration = 0.5f;

protected:
    explicit OffsetLoop(Loop kind) : kind(kind) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Loop kind;
    Tween tween;
    std::optional<Vec2> rest;
};

// Bobs by `offset` and back.
class UI_Punch : public OffsetLoop {
public:
    UI_Punch() : OffsetLoop(Loop::Yoyo) {}
};

// Drifts by `offset`, and starts over.
class UI_Movement : public OffsetLoop {
public:
    UI_Movement() : OffsetLoop(Loop::Restart) {}
};

// Bobs evenly at a fixed height above its parent, in scaled time, also while hidden.
class UI_Punch1 : public Component {
public:
    void Fields(FieldList& fields) override;

    Vec2 offset{0};
    float duration = 0.5f;

private:
    void OnCreate() override;
};

// Swells and shrinks.
class UI_Enlarge : public Component {
public:
    void Fields(FieldList& fields) override;

    float targetScale = 1.2f, duration = 0.5f;

private:
    void OnStart() override;
};

// Fades its node's image each time it is shown, in scaled time: once, or out and in for ever.
class UI_FadeOut : public Component {
public:
    void Fields(FieldList& fields) override;

    bool isLoop = false;
    float duration = 0;

private:
    void OnEnable() override;
    void OnDisable() override { fadeout_tween.Kill(); }

    Tween fadeout_tween;
};

// Rocks from side to side every two scaled seconds.
class UI_Shake : public Component {
public:
    void Fields(FieldList& fields) override;

    float duration = 0.2f;
    // In degrees.
    float angle = 10;

private:
    void OnEnable() override;
    void OnDisable() override;

    TweenSequence tween;
};
