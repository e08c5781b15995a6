#pragma once
// What the course shows the player besides the court: the instruction bubbles, the arrow that
// stands on the ball, and the finger that demonstrates each shot (with a tap ring where the
// release swing lifts the finger).
#include "tutorial/practice_state.h"

namespace tutorial {

// Into CourtGroup, above the scoreboard: bubbles 1 to 9 (only 1 shown), the arrow, the ring (release
// swing only) and the finger, in that order.
void BuildCourseGuides(PracticeState& s);

// The bubble numbered n fades in over 200 ms, or shows alone at once.
void FadeInBubble(PracticeState& s, int n);
void ShowOnlyBubble(PracticeState& s, int n);
void FadeOutBubble(PracticeState& s, int n);

// The demonstration: the finger is brought into view at (startX, 460) and sweeps to the other end
// (240 from 70, else 70) in ms, again and again, until StopFingerDemo.
void StartFingerDemo(PracticeState& s, double startX, double ms);
void StopFingerDemo(PracticeState& s);
// The player has begun: the finger leaves the view; its loop runs on unseen until the next set-up.
void TakeFingerOutOfView(PracticeState& s);

// One turn of the demonstration and the glide half of it.
void LoopFingerSwipe(PracticeState& s, double startX, double ms);
void GlideFinger(PracticeState& s, double startX, double ms);

void ShowArrow(PracticeState& s, double rotation);
void HideArrow(PracticeState& s);

}  // namespace tutorial
