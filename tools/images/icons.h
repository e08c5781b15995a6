#pragma once
// Flat pictograms for buttons, drawn into a square of the given size centred on (cx, cy).
#include "tools/images/paint.h"

#include <string>

namespace imagegen {

// Known names: back, play, gear, person, trophy, replay, present, video, share, single, versus,
// ladder, podium, star, sound, music, vibration, racket, plus, letter_f, bird, fire, zigzag, curve,
// coin, lock. An unknown name draws a dot.
void drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size, const Rgb& color);

}  // namespace imagegen
