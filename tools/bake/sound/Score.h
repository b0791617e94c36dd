#pragma once

#include "bake/sound/Instrument.h"

struct ScoreNote {
    double start, seconds;
    int pitch;
    double strength;
};

struct ScoreTrack {
    Instrument instrument;
    double level = 0; // decibels beside the other tracks
    double pan = 0;
    std::vector<ScoreNote> notes;
};

// An effect or a piece of music as timed notes, ready to be rendered.
struct Score {
    std::vector<ScoreTrack> tracks;
    bool music = false;
    double level = 0; // decibels below full scale
    double room = 0;
    double loopSeconds = 0; // 0: it ends when it has died away
};

Score ReadScore(const RecipeNode& recipe, const Instruments& instruments);
