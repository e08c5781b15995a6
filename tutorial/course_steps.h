#pragma once
// The course itself, in the order the player meets it: two bubbles read with Continue, four single
// shots each opened by the player's first touch, the rally, and the closing bubble that leads back
// to the menu's game modes.
#include <optional>

#include "tutorial/practice_state.h"

namespace tutorial {

// Build: the Continue button in SceneGroup; the practice music 1500 ms after the build.
void BuildContinueButton(PracticeState& s);
void SchedulePracticeMusic(PracticeState& s);

// A release inside Continue: bubble 2, then the first shot's demonstration and, 500 ms later, play.
void OnTutContinue(PracticeState& s);
void EnableTutPlay(PracticeState& s);

// The first accepted touch of an attempt moves the course on, whatever the shot then does.
void OnFirstTouchOfAttempt(PracticeState& s);

// Where the player glides after a point, by the step that follows it; none: he stays.
std::optional<eng::Point> StartSpot(int tutStep);

// 1000 ms after each point end: the next attempt with the given bubble (8 after a lost point).
void SetUpTutAttempt(PracticeState& s, int bubble);
void OnTutAttemptReady(PracticeState& s);

// The ball reached a "target1" zone (won) or a "target2" zone (lost).
void OnCoursePointWon(PracticeState& s);
void OnCoursePointLost(PracticeState& s);

// The end: listeners and held motions go, then the menu's game modes 1000 ms later.
void EndGameTut(PracticeState& s);
void LeaveMatchScene(PracticeState& s);

}  // namespace tutorial
