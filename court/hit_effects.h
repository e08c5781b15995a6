#pragma once
// The effects of a connecting hit that both sides share: the sprite's pop, the white flash, the
// scene's shake, the trail with the whoosh, and the voice with the ball sound.
#include <array>
#include <memory>
#include <vector>

#include "court/ball.h"
#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

// How the hits look: the sheets both sides draw from, the sparks, the flash and the hops.
struct HitLook {
    eng::ImageSheet SlashSheet, HitSheet;
    std::array<eng::ImageSheet, 3> CharacterSheets;  // [1] bottom, [2] top
    std::vector<eng::Sequence> SlashSequences, HitSequences, CharacterSequences;
    std::array<std::shared_ptr<eng::Sprite>, 3> HitSparks;  // [1] bottom, [2] top
    std::shared_ptr<eng::Rect> HitFlash;
    std::array<double, 5> HitBounce{0, 0, -3, 0, -3};  // [1],[2] bottom offset and step; [3],[4] top
};

// Scale to a whole number from lo to hi percent over 150 ms (outBounce), back to 0.5 from 150 ms.
void HitPop(CourtContext& c, const std::shared_ptr<eng::Sprite>& sprite, int lo, int hi);
// The white flash over the whole screen, at alpha 0 until a hit.
void BuildHitFlash(CourtContext& c, HitLook& look);
// HitFlash to the peak over 30 ms, back to 0 over 30 ms from 30 ms.
void FlashHit(CourtContext& c, HitLook& look, double peak);
// Six vertical steps of SceneGroup, each to a new whole number from 3 to 7 points.
void HitShake(CourtContext& c);
// The trail of a hit, unless the scene sets it itself: a faint white trail with the whoosh when
// `RallySpeed` is above the threshold, else none.
void TrailAndWhoosh(CourtContext& c, CourtBall& ball, double whooshAbove);
// The hitter's voice on its channel (volume 0.9): always one of the character's lines, or half the
// time a grunt; then a random ball sound on channel 7.
void HitSounds(CourtContext& c, int character, int voiceChannel, bool alwaysCharacterVoice);

}  // namespace court
