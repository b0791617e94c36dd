/*
 * Renders a note by summing its instrument's layers, each an oscillator run through filters and
 * scaled by an envelope. RenderLayer works in blocks: pitch and filters are set once per block,
 * while the level ramps from sample to sample. Oscillators and filters carry state from one sample
 * to the next, so samples have to be drawn in order.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Pitch, level and filters change once in so many samples.
constexpr size_t ControlStep = 16;
constexpr double Inaudible = 1e-4;
// About one over the square root of two, which gives a pass band without a peak at the cutoff.
constexpr double FlatResonance = 0.707;

// Rounds off a jump in a waveform, which would otherwise alias.
double SmoothedJump(double phase, double step)
{
    // The correction is -1 at phase 0 and nears 1 just before the wrap, so subtracting it brings
    // both sides of the saw's jump to 0.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

double Saw(double phase, double step)
{
    // Callers pass a phase that keeps growing, or is half a cycle ahead, so it is wrapped here.
    phase -= std::floor(phase);
    return 2 * phase - 1 - SmoothedJump(phase, step);
}

// A string as a delay line that loses a little treble on each round trip.
class PluckedString {
public:
    PluckedString(double hertz, WhiteNoise& noise)
    {
        // Averaging two samples delays by half of one; the all-pass filter supplies the remaining fraction.
        const double period = std::max(SampleRate / hertz - 0.5, 2.5);
        line.resize(static_cast<size_t>(period - 0.5));
        const double fraction = period - line.size();
        tuning = (1 - fraction) / (1 + fraction);

        constexpr double PluckPoint = 0.18;
        for (size_t i = 0; i < line.size(); ++i) {
            const double along = static_cast<double>(i) / line.size();
            // The string starts as a triangle from -1 up to 1 at the pluck point and back,
            // roughened by noise.
            line[i] = 2 * std::min(along / PluckPoint, (1 - along) / (1 - PluckPoint)) - 1 + 0.3 * noise.Next();
        }
    }

    double Next()
    {
        const double output = line[cursor];
        const double averaged = (output + lastOutput) / 2;
        // `lastAveraged` must still be the previous input here, so it is updated afterwards.
        lastTuned = tuning * (averaged - lastTuned) + lastAveraged;
        lastAveraged = averaged;
        lastOutput = output;
        line[cursor] = lastTuned;
        cursor = (cursor + 1) % line.size();
        return output;
    }

private:
    std::vector<double> line;
    size_t cursor = 0;
    double tuning = 0, lastOutput = 0, lastAveraged = 0, lastTuned = 0;
};

// A layer's raw waveform.
class Oscillator {
public:
    // The string's constructor draws from `noise`, so `noise` must stay declared before it. The
    // seed depends on the frequency alone, so the same note always gets the same noise.
    Oscillator(const SoundLayer& layer, double hertz)
        : layer(layer), noise(static_cast<uint32_t>(hertz * 16)), string(hertz, noise), fmDepth(layer.fmDepth),
          fmFade(layer.fmDecay > 0 ? DecayFactor(layer.fmDecay) : 1)
    {
    }

    // `step` is the frequency in cycles per sample.
    double Next(double step)
    {
        phase += step;
        switch (layer.wave) {
        case Waveform::Sine: return Sine(step);
        case Waveform::Triangle: return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1;
        case Waveform::Saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel their slopes and leave -1 and 1.
        case Waveform::Square: return Saw(phase, step) - Saw(phase + 0.5, step);
        // Noise and strings ignore `step`, so bend and vibrato do not reach them.
        case Waveform::Noise: return noise.Next();
        case Waveform::Pluck: return string.Next();
        }
        return 0;
    }

private:
    double Sine(double step)
    {
        double angle = FullTurn * phase;
        // Once the modulation has faded this far, its sine is no longer computed.
        if (fmDepth > Inaudible) {
            angle += fmDepth * std::sin(angle * layer.fmRatio);
            fmDepth *= fmFade;
        }
        if (layer.harmonics.empty())
            return step < 0.5 ? std::sin(angle) : 0;

        // Each harmonic follows from the two below it.
        const double twiceCosine = 2 * std::cos(angle);
        double sum = 0, below = 0, harmonic = std::sin(angle);
        // Harmonics at or above half the sample rate would alias: at a step of 0.1 the first four
        // sound and the fifth is dropped.
        for (size_t i = 0; i < layer.harmonics.size() && (i + 1) * step < 0.5; ++i) {
            sum += layer.harmonics[i] * harmonic;
            // sin((n + 1)a) = 2 cos(a) sin(na) - sin((n - 1)a), so one sine and one cosine serve
            // all harmonics.
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
        return sum;
    }

    const SoundLayer& layer;
    WhiteNoise noise;
    PluckedString string;
    double phase = 0, fmDepth, fmFade;
};

// A layer's filters: its bands side by side, then the low-pass and the high-pass.
class FilterChain {
public:
    explicit FilterChain(const SoundLayer& layer) : layer(layer), bands(layer.bands.size()) {}

    void Tune(double progress)
    {
        for (size_t i = 0; i < bands.size(); ++i)
            bands[i].Tune(layer.bands[i].At(progress), layer.resonance);
        if (layer.lowpass)
            lowpass.Tune(layer.lowpass.At(progress), FlatResonance);
        if (layer.highpass)
            highpass.Tune(layer.highpass.At(progress), FlatResonance);
    }

    double Step(double input)
    {
        // Bands add up from zero, each fed the same input; without bands the input passes straight
        // on.
        double value = bands.empty() ? input : 0;
        for (SweptFilter& band : bands)
            value += band.Step(input).band;
        if (layer.lowpass)
            value = lowpass.Step(value).low;
        return layer.highpass ? highpass.Step(value).high : value;
    }

private:
    const SoundLayer& layer;
    std::vector<SweptFilter> bands;
    SweptFilter lowpass, highpass;
};

double LevelAt(const SoundLayer& layer, double time, double held)
{
    const double released = std::clamp(1 - (time - held) / layer.release, 0.0, 1.0);
    // `released` stays 1 while the note is held. Squaring it makes the release drop quickly at
    // first: halfway through, the level is a quarter.
    double level = layer.gain * std::min(time / layer.attack, 1.0) * released * released;
    if (layer.decay > 0)
        level *= FromDecibels(-60 * time / layer.decay);
    if (layer.swell)
        level *= layer.swell.At(time / held);
    // Tremolo only lowers the level, starting from full and dipping to 1 - depth.
    return level * (1 - layer.tremolo.depth * (1 - std::cos(FullTurn * layer.tremolo.rate * time)) / 2);
}

double BendAt(const SoundLayer& layer, double time, double held)
{
    // Like a player's, vibrato sets in only after a few of its cycles.
    const double cycles = layer.vibrato.rate * time;
    // The depth grows to its full value over the first two cycles.
    const double vibrato = layer.vibrato.depth * std::min(cycles / 2, 1.0) * std::sin(FullTurn * cycles);
    return vibrato + (layer.bend ? layer.bend.At(time / held) : 0);
}

Samples RenderLayer(const SoundLayer& layer, double hertz, double held)
{
    // By 1.25 decay times the level has fallen by 75 dB, so a long note is cut there: with a decay
    // of 1, a note held for 5 seconds ends at 1.25.
    const double end = layer.decay > 0 ? std::min(held + layer.release, 1.25 * layer.decay) : held + layer.release;
    // Rounding up to whole blocks keeps the inner loop within the buffer.
    Samples samples((SampleCount(end) / ControlStep + 1) * ControlStep);
    Oscillator oscillator(layer, hertz);
    FilterChain filters(layer);
    double level = 0;
    for (size_t start = 0; start < samples.size(); start += ControlStep) {
        // This is the end of the block, the moment that the level ramp aims for. The first ramp
        // starts from silence, which avoids a click.
        const double time = static_cast<double>(start + ControlStep) / SampleRate;
        // The bend is in semitones, and the cap is half the sample rate.
        const double step = std::min(hertz * std::exp2(BendAt(layer, time, held) / 12) / SampleRate, 0.5);
        const double levelStep = (LevelAt(layer, time, held) - level) / ControlStep;
        filters.Tune(time / held);
        for (size_t i = start; i < start + ControlStep; ++i) {
            samples[i] = static_cast<float>(level * filters.Step(oscillator.Next(step)));
            level += levelStep;
        }
    }
    return samples;
}

} // namespace

Samples RenderNote(const Instrument& instrument, int pitch, double seconds)
{
    const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
    Samples note;
    // A layer with its own length ignores the note's. AddInto grows the note to its longest layer.
    for (const SoundLayer& layer : instrument)
        AddInto(note, RenderLayer(layer, hertz * layer.ratio, layer.length > 0 ? layer.length : seconds), 0, 1);
    return note;
}
