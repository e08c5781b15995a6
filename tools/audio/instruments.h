#pragma once
// The synthesised instruments shared by the effects and the music. Every call adds one note or hit to a
// canvas at a start time in seconds; `midi` is a note number (60 = middle C), `gain` its loudness.
#include "tools/audio/canvas.h"
#include "tools/audio/dsp.h"

namespace audiogen {

struct Place {
    double start = 0;   // seconds
    float gain = 1.0f;
    float pan = 0.0f;   // -1 left .. +1 right
};

// Drums
void kick(Canvas& c, Place at, double punch = 1.0);
void snare(Canvas& c, Place at, Rng& rng, double body = 1.0, double length = 0.18);
void clap(Canvas& c, Place at, Rng& rng);
void hat(Canvas& c, Place at, Rng& rng, bool open);
void cymbal(Canvas& c, Place at, Rng& rng, double length);
void tom(Canvas& c, Place at, double hz);
void shaker(Canvas& c, Place at, Rng& rng);

// Pitched. `timbre` picks a flavour within an instrument (0, 1, 2...).
void bass(Canvas& c, Place at, double midi, double hold, int timbre);
void pluck(Canvas& c, Place at, double midi, double hold, Rng& rng, double brightness = 0.5);
void bell(Canvas& c, Place at, double midi, double hold, double ratio = 3.5, double index = 2.0);
void epiano(Canvas& c, Place at, double midi, double hold);
void marimba(Canvas& c, Place at, double midi);
void lead(Canvas& c, Place at, double midi, double hold, int timbre);
void brass(Canvas& c, Place at, double midi, double hold);
void pad(Canvas& c, Place at, double midi, double hold, int timbre);
// A short bright metallic ding (coins, sparkles).
void ding(Canvas& c, Place at, double hz, double length);

}  // namespace audiogen
