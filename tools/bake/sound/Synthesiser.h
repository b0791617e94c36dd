#pragma once

#include "bake/sound/Instrument.h"
#include "bake/sound/Signal.h"

// One note with its release. The pitch is in semitones, 69 being A4 at 440 Hz.
Samples RenderNote(const Instrument& instrument, int pitch, double seconds);
