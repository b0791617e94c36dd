#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class RecipeNode;

// Values spread evenly over a note, with straight lines between them.
struct Curve {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    double At(double progress) const;
};

// A slow oscillation of pitch or level.
struct Wobble {
    double rate = 0, depth = 0;
};

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Pluck };

// One source of sound with its envelope and filters. docs/sound.md explains the fields.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    std::vector<double> harmonics;
    double ratio = 1, gain = 1;
    double fmRatio = 1, fmDepth = 0, fmDecay = 0;
    double attack = 0, decay = 0, release = 0;
    double length = 0; // 0: as long as the note
    Curve bend, swell, lowpass, highpass;
    std::vector<Curve> bands;
    double resonance = 0;
    Wobble vibrato, tremolo;
};

using Instrument = std::vector<SoundLayer>;
using Instruments = std::map<std::string, Instrument>;

// `otherFields` are those that the caller reads from the same map.
SoundLayer ReadSoundLayer(const RecipeNode& recipe, std::initializer_list<std::string_view> otherFields = {});
Instruments ReadInstruments(const RecipeNode& recipe);
