#pragma once

#include <string>
#include <vector>

class RecipeNode;

// A root (0 is C) and the semitones from it to each of the chord's tones, the root's own 0 first.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

// The words of a line of music, bar by bar.
using Bars = std::vector<std::vector<std::string>>;

// Each of these reports a mistake at `where`.
Bars ReadBars(const RecipeNode& where);
// "C4" is 60; "F#5" and "Bb2" are understood.
int ParsePitch(const std::string& word, const RecipeNode& where);
Chord ParseChord(const std::string& word, const RecipeNode& where);
// The pitches of one step: names and chord degrees joined by "+", or "*" for the whole chord. Chords are built from the
// pitch `base` upwards. `chord` is null where there are none.
std::vector<int> ParseStep(const std::string& word, const Chord* chord, int base, const RecipeNode& where);
