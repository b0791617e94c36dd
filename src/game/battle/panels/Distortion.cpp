/*
 * Feeds the haze settings to the shader and makes its strength swing while the effect is open,
 * with a tween owned by the CameraEffect.
 */
#include "game/battle/panels/Distortion.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Distortion);
REGISTER_COMPONENT(CameraEffect);

constexpr float pulseStrength = 0.01f, pulseSeconds = 0.1f;

void Distortion::Fields(FieldList& fields)
{
    PostEffectBase::Fields(fields);
    FIELDS(DistortTimeFactor, DistortStrength, YDensity, XDensity);
}

void Distortion::OnRender()
{
    SetFloat("_DistortTimeFactor", DistortTimeFactor);
    SetFloat("_DistortStrength", DistortStrength);
    SetFloat("_YDensity", YDensity);
    SetFloat("_XDensity", XDensity);
}

void CameraEffect::OpenDistortionEffect()
{
    OpenDistortion();
    // Opening twice would otherwise leave two tweens writing the same strength.
    Tween::KillAllOf(this);
    const auto set = [this](double strength) { Haze().DistortStrength = float(strength); };
    Tween::Number(this, Haze().DistortStrength, pulseStrength, pulseSeconds, set).SetLoops(Tween::forever, Loop::Yoyo);
}

void CameraEffect::CloseDistortionEffect()
{
    Tween::KillAllOf(this);
    Haze().SetEnabled(false);
    // Resting at -0.01 makes the next opening swing between -0.01 and 0.01, 0.1 seconds each way.
    Haze().DistortStrength = -pulseStrength;
}

Distortion& CameraEffect::Haze() const
{
    return *GetNode().Get<Distortion>();
}
