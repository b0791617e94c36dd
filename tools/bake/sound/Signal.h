#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

inline constexpr int SampleRate = 44100;
inline constexpr double FullTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

size_t SampleCount(double seconds);
double FromDecibels(double decibels);
// The factor per sample that makes a level fall by 60 dB in the given time.
double DecayFactor(double seconds);

float Peak(const Samples& samples);
// The root mean square of the loudest stretch of the given length.
double Loudness(const Samples& samples, double seconds);
// Adds `source` to `target` from sample `start` on; the target grows as needed.
void AddInto(Samples& target, const Samples& source, size_t start, double gain);

// White noise from -1 to 1 that is the same on every machine.
class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed) : state(seed * 2654435761u | 1) {}

    double Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1;
    }

private:
    uint32_t state;
};

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class SweptFilter {
public:
    struct Output {
        double low, band, high;
    };

    void Tune(double hertz, double resonance);

    Output Step(double input)
    {
        const double high = (input - (damping + slope) * bandState - lowState) * scale;
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band * damping, high};
    }

private:
    double slope = 0, damping = 1, scale = 1, bandState = 0, lowState = 0;
};
