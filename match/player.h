#pragma once
// The bottom player: the four bodies that turn one finger into running, the racket tilt, the
// swing (on lifting the finger, or on contact), the connecting hit and its launch.
#include "match/match_state.h"

namespace match {

// (cos a, sin a) of an angle in degrees.
eng::Point AngleToVector(double degrees);

// The racket tilt is `PlayerController`'s rotation.
double Tilt(const MatchState& s);
void SetTilt(MatchState& s, double degrees);

// Build: the bodies and the weld; the sheets, sequences and sprites; HitFlash.
void BuildPlayerBodies(MatchState& s);
void BuildSheetsAndPlayerSprites(MatchState& s);
void BuildHitFlash(MatchState& s);
// The character number whose sheet is drawn: the stored one, or 1 when it names no character.
int SheetCharacter(int stored);

// Touch listener of TouchPad.
bool OnCourtTouch(MatchState& s, const eng::TouchEvent& e);

// Sequence on both the sprite and its shadow.
void SetPlayerSequence(MatchState& s, const std::string& name);

// Release swing: kind 1 the swing at a lift, 2 a late hit.
void HitBall(MatchState& s, int kind);
// Contact hit: the ball began to overlap the racket zone.
void HitBallOnContact(MatchState& s);
// The ball + "player" branch of the collision dispatch, for either control type.
void OnPlayerContact(MatchState& s);
void LaunchPlayerShot(MatchState& s);

// Frame blocks.
void PlayerDrive(MatchState& s);           // block 1
void PlayerRelaxAndFollow(MatchState& s);  // blocks 2 and 3 for the player
void TiltRelax(MatchState& s);             // block 11
void HitBounceStep(MatchState& s);         // block 12, both sides' hops
void PlacePlayer(MatchState& s);           // block 13

}  // namespace match
