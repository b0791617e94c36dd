#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Sine(float t)
{
    return 1 - std::cos(t * pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Back(float t)
{
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Elastic(float t)
{
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

// Half a parabola and three rebounds, each half as long as the one before. Time is in lengths of the first fall.
float Bounce(float t)
{
    const float time = (1 - t) * 2.75f;
    float peak = 0, halfWidth = 1;
    while (time > peak + halfWidth && halfWidth > 0.125f) {
        peak += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return Quad(halfWidth) - Quad(time - peak);
}

} // namespace

float Eased(Ease ease, float fraction)
{
    if (fraction <= 0 || fraction >= 1)
        return fraction <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return fraction;

    // The members after Linear come in threes (in, out, both) for each of these curves.
    static constexpr float (*curves[])(float) = {Sine, Quad, Cubic, Back, Elastic, Bounce};
    const int index = static_cast<int>(ease) - 1;
    const auto in = curves[index / 3];
    if (index % 3 == 0)
        return in(fraction);
    if (index % 3 == 1)
        return 1 - in(1 - fraction);
    return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}
