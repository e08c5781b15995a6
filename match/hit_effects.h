#pragma once
// The effects of a connecting hit that both sides share: the sprite's pop, the white flash, the
// scene's shake, the trail with the whoosh, and the voice with the ball sound.
#include "match/match_state.h"

namespace match {

// Scale to a whole number from lo to hi percent over 150 ms (outBounce), back to 0.5 from 150 ms.
void HitPop(MatchState& s, const std::shared_ptr<eng::Sprite>& sprite, int lo, int hi);
// HitFlash to 0.25 over 30 ms, back to 0 over 30 ms from 30 ms.
void FlashHit(MatchState& s);
// Six vertical steps of SceneGroup, each to a new whole number from 3 to 7 points.
void HitShake(MatchState& s);
// The trail of a hit: full and black for a fire ball; otherwise a faint white trail with the whoosh
// when `RallySpeed` is above the whoosh threshold, else none.
void TrailAndWhoosh(MatchState& s);
// The hitter's voice on channel 6 (volume 0.9) and a random ball sound on channel 7.
void HitSounds(MatchState& s, int character);

}  // namespace match
