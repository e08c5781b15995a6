#pragma once
// The points where the opponent, scoring, serving, game end and power-ups hook into the scene.
// The scene frame calls these in its build order, its per-frame block order and its collision
// dispatch; each is defined in the file named for its concern.
#include "match/match_state.h"

namespace match {

// opponent.cpp
void BuildOpponent(MatchState& s);           // body and sprites, after the player's sprites
void StartLiveMod(MatchState& s);            // `LiveMod` and where it is saved, before the first frame
void BuildAimPoints(MatchState& s);          // the eleven aim points
void OpponentRelaxAndFollow(MatchState& s);  // early in the frame: lean relax, slash follows sprite
void OpponentFrame(MatchState& s);           // approach step, speed, tracking, advance and retreat
void PlaceOpponent(MatchState& s);           // end of the frame: sprite and shadow on the body
void OnOpponentContact(MatchState& s);       // ball + "opp" began while the ball is available

// scoring.cpp
void BuildHalfFlash(MatchState& s);    // with the court shapes
void BuildBanner(MatchState& s);       // streak banner, after the opponent's sprites
void BuildScorePopup(MatchState& s);   // into SceneGroup
void BuildScoreboard(MatchState& s);   // after the collision listener
void ScorePoint(MatchState& s, int side);

// serving.cpp
void StartPositionStep(MatchState& s);  // frame block: both sides walk back to their start spots
void ServeWalkStep(MatchState& s);      // frame block: the computer walks into the ball to serve
void OnPlayerPoint(MatchState& s);      // ball + "target1"
void OnOpponentPoint(MatchState& s);    // ball + "target2"

// game_end.cpp
void LeaveMatchScene(MatchState& s);  // 1500 ms after EndGame

// powerups.cpp
void BuildPowerups(MatchState& s);                                 // lists, BonusGroup, spawn timer
void OnBonusContact(MatchState& s, const eng::ObjectPtr& bonus);  // ball + "bonus"
void ZigZagStep(MatchState& s);                                    // frame block, `ballType` 2
void CurveStep(MatchState& s);                                     // frame block, `ballType` 3
void ResumeCurve(MatchState& s);

}  // namespace match
