#pragma once

#include "game/ui/effects/PostEffectBase.h"

// A heat haze over its camera's picture. The shader makes its own noise.
class Distortion : public PostEffectBase {
public:
    void Fields(FieldList& fields) override;
    void OnRender() override;

    float DistortTimeFactor = 0.15f, DistortStrength = 0.8f, YDensity = 1, XDensity = 1;
};

// Switches the Distortion beside it on and off.
class CameraEffect : public Component {
public:
    // With a strength that pulses.
    void OpenDistortionEffect();
    void OpenDistortion() { Haze().SetEnabled(true); }
    void CloseDistortionEffect();

private:
    Distortion& Haze() const;
};
