#pragma once
// Treatments that turn a plain synthesised voice into a creature's: each works in place on a mono clip.
#include "tools/audio/dsp.h"
#include "tools/audio/pcm.h"

namespace audiogen {

// Multiplies by a sine carrier (the classic machine voice); `mix` 1 is fully modulated.
void ringModulate(Pcm& p, double carrierHz, double mix, double wobbleHz = 0, double wobbleDepth = 0);
// Pitch vibrato through a swinging delay line: `depth` is the relative pitch swing (0.03 = 3 %).
void vibrato(Pcm& p, double rateHz, double depth);
// Amplitude flutter: `depth` 1 chops fully; a square-ish shape gives chatter, a sine gives tremolo.
void tremolo(Pcm& p, double rateHz, double depth, bool choppy);
// Rough throat: noisy low-frequency amplitude modulation plus saturation and a darker tone.
void growl(Pcm& p, Rng& rng, double roughness);
// Feedback comb: a hollow, metallic resonance at 1/delay.
void metallic(Pcm& p, double delayMs, double feedback);
// Fewer bits and a held sample rate: a small speaker's grit.
void crush(Pcm& p, int bits, int hold);
// One slap-back repeat (plus its echo), extending the clip.
void echo(Pcm& p, double delayMs, double gain);
void saturate(Pcm& p, double drive);
void filterLow(Pcm& p, double hz);
void filterHigh(Pcm& p, double hz);
// Layers breathy noise shaped by the voice's own loudness (effort, wind).
void breath(Pcm& p, Rng& rng, double amount, double centreHz);

}  // namespace audiogen
