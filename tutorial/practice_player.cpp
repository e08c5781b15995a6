#include "tutorial/practice_player.h"

#include "court/court_frame.h"
#include "court/side.h"
#include "tutorial/course_guides.h"
#include "tutorial/course_steps.h"

namespace tutorial {

void BuildPracticePlayer(PracticeState& s) {
    s.Bottom.TouchPad = court::NewTouchPad(s, "TouchPad", 240);  // the whole screen steers the player
    court::BuildSideBodies(s, s, s.Bottom, 60, 420);
    court::BuildSheetsAndPlayerSprites(s, s, s.Bottom);
    // The racket hides the arrow: at a connecting release swing, at every contact of the contact hit.
    s.onBallTouch = [&s](bool byRacket) {
        if (byRacket && (!s.releaseSwing() || s.AllowHit(1))) HideArrow(s);
    };
}

bool OnPracticeTouch(PracticeState& s, const eng::TouchEvent& e) {
    if (!s.PlayEnabled || s.ended) return true;
    if (e.phase == eng::TouchPhase::Began && s.TutAttemptFresh) OnFirstTouchOfAttempt(s);
    return court::OnCourtTouch(s, s.Bottom, e);
}

}  // namespace tutorial
