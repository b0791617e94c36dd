/*
 * Measures and mixes sample buffers and sets up filters, with times in seconds turned into samples
 * at the one SampleRate.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

size_t SampleCount(double seconds)
{
    return std::lround(seconds * SampleRate);
}

double FromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

double DecayFactor(double seconds)
{
    return FromDecibels(-60 / (seconds * SampleRate));
}

float Peak(const Samples& samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Samples& samples, double seconds)
{
    const size_t window = SampleCount(seconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Dropping the sample that leaves the window gives every stretch's energy in a single
        // pass.
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by all of it, so it counts as quieter.
    return std::sqrt(most / window);
}

void AddInto(Samples& target, const Samples& source, size_t start, double gain)
{
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * static_cast<float>(gain);
}

void SweptFilter::Tune(double hertz, double resonance)
{
    // The tangent makes up for the frequency warping of the digital filter.
    slope = std::tan(std::numbers::pi * hertz / SampleRate);
    damping = 1 / resonance;
    scale = 1 / (1 + slope * (slope + damping));
}
