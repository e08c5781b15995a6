#include "tutorial/practice_player.h"

#include "court/court_frame.h"
#include "court/side.h"
#include "tutorial/course_guides.h"
#include "tutorial/course_steps.h"

namespace tutorial {

court::SideTuning PracticeSideTuning(bool releaseSwing) {
    // The match's player at the practice's difficulty 2, with a longer reach, no height test, the
    // close-up camera of the player's hit and shots that speed the rally up by 10.
    court::SideTuning t = court::MatchSideTuning(releaseSwing, 2);
    t.reachRadius = releaseSwing ? 100 : 75;
    t.reachBehind = -1;
    t.cameraScale = 0.8;
    t.flashAlpha = 0.25;
    t.whooshAbove = releaseSwing ? 850 : 890;
    t.voiceChannel = 6;
    t.alwaysCharacterVoice = !releaseSwing;
    t.softShotArmsReturn = releaseSwing;
    t.rallyStep = 10;
    if (!releaseSwing) {
        t.shotSpeed = 500;  // set per attempt by the course
        t.sparkTime = 400;  // both sides' spark, as in the two-player contact hit
    }
    return t;
}

void BuildPracticePlayer(PracticeState& s) {
    s.TouchPad = court::NewTouchPad(s, "TouchPad", 240);  // the whole screen steers the player
    court::BuildSideBodies(s, s.Bottom, 60, 420);
    court::BuildSheetsAndPlayerSprites(s);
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
