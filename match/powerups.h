#pragma once
// Power-ups of arcade matches: one at a time grows in, wobbles for about six seconds and gives its
// kind to the ball that flies through it: fire, zig-zag or curve.
#include "match/match_state.h"

namespace match {

// The ball kinds a power-up gives (the ball's `ballType`; 0 is a normal ball).
inline constexpr int kFireBall = 1, kZigZagBall = 2, kCurveBall = 3;

// What the power-ups change in the court's rules: a touch of the ball stops the curve (a racket's
// for 40 ms), and a fire ball flies at 1400 with a full black trail.
void ConnectPowerupsToBall(MatchState& s);

// Build: the lists, BonusGroup and, in an arcade match, the spawn timer.
void BuildPowerups(MatchState& s);
void SpawnBonus(MatchState& s);   // a tick of the spawn timer
void WobbleBonus(MatchState& s);  // one step of the newest power-up's life
void OnBonusContact(MatchState& s, const eng::ObjectPtr& bonus);  // ball + "bonus"

// Frame steps of the zig-zag and the curve ball.
void ZigZagStep(MatchState& s);
void CurveStep(MatchState& s);
void ResumeCurve(MatchState& s);

}  // namespace match
