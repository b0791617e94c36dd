#pragma once

#include "engine/motion/Tween.h"

struct BigNumber;
class Button;

// The one-call effects that panels start on what they show. An `onFinish` belongs to the animated node: it is dropped
// when that is destroyed, so it may capture the panel that the node lies in.

class CustomExtension {
public:
    // The squash, in scaled time. It takes the place of the button's other tweens, and of an earlier squash's ending.
    static void ShowScaleEffect(Ref<Button> btn, Action onFinish = {});
    static BigNumber toBigNumber(std::string_view text);
};

class TextEffectExtensions {
public:
    // The punch of a number, in scaled time. At its peak the text becomes `str`, unless that is empty.
    static void DoBigger(Ref<Text> text, std::string str = {});
};

// These run on real time, and `duration` is that of each step.
class EffectExtension {
public:
    // To `scale` and back.
    static TweenSequence ZoomEffect_Once(Ref<Node> node, float scale, float duration, Action onFinish = {});
    // Wide, tall and back.
    static TweenSequence ZoomEffect_Twice(Ref<Node> node, float scale1, float scale2, float duration,
                                          Action onFinish = {});
    // These two grow it from nothing, with and without a spring.
    static TweenSequence ZoomEffect_Bounce(Ref<Node> node, float duration, Action onFinish = {});
    static TweenSequence ZoomEffect_ZoomIn(Ref<Node> node, float duration, Action onFinish = {});
};
