#pragma once
// The effects of a connecting hit that both sides share: the sprite's pop, the white flash, the
// scene's shake, the trail with the whoosh, and the voice with the ball sound.
#include "engine/engine.h"

namespace court {

struct CourtState;

// Scale to a whole number from lo to hi percent over 150 ms (outBounce), back to 0.5 from 150 ms.
void HitPop(CourtState& s, const std::shared_ptr<eng::Sprite>& sprite, int lo, int hi);
// The white flash over the whole screen, at alpha 0 until a hit.
void BuildHitFlash(CourtState& s);
// HitFlash to the peak over 30 ms, back to 0 over 30 ms from 30 ms.
void FlashHit(CourtState& s, double peak);
// Six vertical steps of SceneGroup, each to a new whole number from 3 to 7 points.
void HitShake(CourtState& s);
// The trail of a hit, unless the scene sets it itself: a faint white trail with the whoosh when
// `RallySpeed` is above the threshold, else none.
void TrailAndWhoosh(CourtState& s, double whooshAbove);
// The hitter's voice on its channel (volume 0.9): always one of the character's lines, or half the
// time a grunt; then a random ball sound on channel 7.
void HitSounds(CourtState& s, int character, int voiceChannel, bool alwaysCharacterVoice);

}  // namespace court
