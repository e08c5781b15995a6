/*
 * Runs the practice course as a state machine on TutStep: Continue carries it to 3, the first
 * touch of an attempt moves it on as far as 7, and a won rally sets 9. A point end locks the
 * swing, closes the point and hands court::FinishPoint a callback to SetUpTutAttempt, which
 * arranges ball, finger and arrow for the step and grows the ball; when that tween completes,
 * OnTutAttemptReady gives play back. At step 9 the set-up starts the closing timer instead,
 * leading through EndGameTut to LeaveMatchScene. Timers and tweens capture PracticeState by
 * reference, so it must outlive them.
 */
#include "tutorial/course_steps.h"

#include "court/ball.h"
#include "court/ball_trail.h"
#include "court/point_end.h"
#include "court/court_frame.h"
#include "court/side.h"
#include "court/top_sprites.h"
#include "engine/services.h"
#include "shell/build_settings.h"
#include "shell/button.h"
#include "shell/localized_image.h"
#include "shell/scene_registry.h"
#include "shell/voices.h"
#include "tutorial/course_guides.h"

namespace tutorial {

namespace {

// Each single shot: where the ball rests, where the demonstrated swipe starts and how long it
// takes, and the arrow's direction (0: no arrow). The swipe always runs toward the ball.
struct ShotStep {
    double ballX, fingerStartX, glideMs, arrow;
};
// Null outside steps 4 to 6, which leaves SetUpTutAttempt to its rally or closing branch. Step 5
// picks entry 1: ball at x 260, finger from 70 to 240 in 500 ms, arrow at -45.
const ShotStep* shotStep(int step) {
    static const ShotStep kSteps[] = {{60, 240, 2000, 0}, {260, 70, 500, -45}, {70, 240, 500, 45}};
    return step >= 4 && step <= 6 ? &kSteps[step - 4] : nullptr;
}

// A null computer sequence leaves the top side's animation as it is.
void bothSides(PracticeState& s, const char* player, const char* computer) {
    court::SetSideSequence(s.Bottom, player);
    if (computer) court::SetSideSequence(s.Top, computer);
}

void trace(PracticeState& s, const char* what) {
    s.engine.trace.emit("tutorial." + std::string(what), {{"step", s.TutStep}, {"rally", s.TutRallyCount}});
}

}  // namespace

void BuildContinueButton(PracticeState& s) {
    s.TutContinueButton =
        eng::newImage(s.SceneGroup.get(), game::LocalizedImage(s.scores(), "butcontinue.png"), 160, 210, 200, 50);
    s.TutContinueButton->name = "TutContinueButton";
    s.TutContinueButton->xScale = s.TutContinueButton->yScale = 0.8;
    game::ButtonOptions o;
    o.halfWidth = 80;
    o.halfHeight = 30;
    o.clickChannel = 10;
    o.restScale = 0.8;
    o.heldScale = 0.7;
    s.keep(game::AttachButton(s.game, s.TutContinueButton, o, [&s] { OnTutContinue(s); }));
}

void SchedulePracticeMusic(PracticeState& s) {
    if (!s.MusicOn) return;
    s.after(1500, [&s] {
        auto& audio = *s.engine.audio;
        audio.stop(1);
        audio.setVolume(1, 1);  // the menu's fade-out has lowered it
        game::PlayMusic(s.game, true, s.game.sounds.practicemusic, 1, -1);
    });
}

void OnTutContinue(PracticeState& s) {
    if (s.TutStep >= 3) return;  // the button acts twice: its hidden self takes no touch
    s.TutStep += 1;
    ShowOnlyBubble(s, s.TutStep);
    trace(s, "step");
    if (s.TutStep != 3) return;
    s.after(500, [&s] { EnableTutPlay(s); });
    s.TutContinueButton->alpha = 0;
    StartFingerDemo(s, 70, 2000);
}

void EnableTutPlay(PracticeState& s) { s.PlayEnabled = true; }

// The step advances on the touch, not on the result, so a lost single shot is not repeated: a
// touch at step 3 makes it 4, and won or lost, step 4 is set up next. Step 7 stays, so a lost
// rally is played again.
void OnFirstTouchOfAttempt(PracticeState& s) {
    s.TutAttemptFresh = false;
    TakeFingerOutOfView(s);
    // Both fades precede the increment, while TutStep still numbers the bubble on show; after a
    // lost point that is bubble 8 instead.
    FadeOutBubble(s, s.TutStep);
    FadeOutBubble(s, 8);
    // This also reads the step before it advances. A tuning shotSpeed of zero or less is left
    // untouched.
    s.TutShotSpeed = s.TutStep == 5 || s.TutStep == 6 ? 750 : 500;
    if (s.Bottom.tuning.shotSpeed > 0) s.Bottom.tuning.shotSpeed = s.TutShotSpeed;  // the attempt's speed
    if (s.TutStep < 7) s.TutStep += 1;
    trace(s, "step");
}

// For steps 4 to 7 this is the side away from the resting ball: at step 5 the player goes to x 70
// while the ball waits at 260.
std::optional<eng::Point> StartSpot(int tutStep) {
    switch (tutStep) {
    case 4: case 6: return eng::Point{250, 420};
    case 5: case 7: return eng::Point{70, 420};
    case 9: return eng::Point{160, 420};
    default: return std::nullopt;
    }
}

void SetUpTutAttempt(PracticeState& s, int bubble) {
    s.TutAttemptFresh = true;
    // A finger still on the screen no longer drags the player: a new touch is needed.
    s.Bottom.TouchJoint.remove();
    s.Bottom.TouchJoint = {};
    s.Bottom.FingerPivot.remove();
    s.Bottom.FingerPivot = {};
    // Zero opens the gate in OnPracticeOpponentContact, which takes contacts at counts 0 to 3, and
    // a replayed rally starts counting afresh.
    if (s.TutStep == 7) s.TutRallyCount = 0;
    StopFingerDemo(s);
    if (const ShotStep* shot = shotStep(s.TutStep)) {
        s.Ball->x = shot->ballX;
        StartFingerDemo(s, shot->fingerStartX, shot->glideMs);
        if (shot->arrow != 0) ShowArrow(s, shot->arrow);
    } else if (s.TutStep == 7) {
        s.Ball->x = 240;
        if (s.releaseSwing()) HideArrow(s);
    }
    // The ball rests 40 above the player's current y, so he must have reached his spot by now.
    // Step 9 overrides this below, and the arrow copies the position only after that.
    s.Ball->y = s.Bottom.Sprite->y - 40;
    if (s.TutStep == 9) {
        // The course is over: the ball leaves the court and the closing bubble stays 5 s.
        s.Ball->x = 5000;
        s.Ball->y = 5000;
        if (s.releaseSwing()) HideArrow(s);
        court::SetSideSequence(s.Top, "idle");
        s.after(5000, [&s] { EndGameTut(s); });
    }
    s.TutArrow->x = s.Ball->x;
    s.TutArrow->y = s.Ball->y;
    s.SetAllowHit(1, true);
    FadeInBubble(s, bubble);
    trace(s, "setup");
    // Without the grow tween OnTutAttemptReady is not called, so the swing lock from the won point
    // is not released here.
    if (s.TutStep == 9) return;
    if (s.SoundOn) {
        s.engine.audio->stop(11);
        s.playEffect(s.game.sounds.upSound, 11);
    }
    eng::TweenParams grow;
    grow.xScale = grow.yScale = 1;
    grow.time = 500;
    grow.onComplete = [&s] { OnTutAttemptReady(s); };
    s.storeTransition(s.tween(s.Ball, grow));
}

void OnTutAttemptReady(PracticeState& s) {
    s.Bottom.SwingLock = false;
    bothSides(s, "idle", "idle");
    court::SetTrailRate(s, 0);
    s.PlayEnabled = true;
    court::SetBallAvailable(s, true);
}

void OnCoursePointWon(PracticeState& s) {
    s.Top.opHitHard = false;
    s.Bottom.SwingLock = true;
    bothSides(s, "win", nullptr);
    court::SetBallType(s, 0);
    s.ReturnOfServe = true;
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    court::ClosePoint(s, s);
    if (s.SoundOn) {
        court::CrowdAtPointEnd(s, s.game.sounds.cheerSound);
        court::PlayerPointVoice(s, true);
    }
    if (s.TutRallyCount >= 0) s.TutStep = 9;  // the rally is won: the course is done
    trace(s, "won");
    // TutStep is read when the callback runs, so a won rally shows bubble 9 and a won single shot
    // the bubble of the step its touch moved on to.
    court::FinishPoint(s, s, 0, {}, [&s] { SetUpTutAttempt(s, s.TutStep); });
}

void OnCoursePointLost(PracticeState& s) {
    s.Bottom.ShotTimer.cancel();
    s.Bottom.SwingLock = true;
    s.Top.opHitHard = false;
    bothSides(s, "lose", "win");
    court::SetBallType(s, 0);
    court::SetTrail(s, s.TrailRate / 30, 1, 1, 1);
    court::ClosePoint(s, s);
    if (s.SoundOn) {
        const auto& bank = s.game.sounds;
        court::CrowdAtPointEnd(s, s.Tuning.secondCheerOnLostPoint ? bank.cheerSound2 : bank.cheerSound);
        court::PlayerPointVoice(s, false);
    }
    trace(s, "lost");
    // The step stays; the camera move in progress runs on until the return to the play view.
    court::FinishPoint(s, s, 0, {}, [&s] { SetUpTutAttempt(s, 8); }, false);
}

void EndGameTut(PracticeState& s) {
    // A false result ends the call before the achievement, the trace and the leave timer.
    if (!court::StopCourtScene(s, s)) return;
    auto* services = s.engine.services.get();
    if (services && services->gameServices().isConnected())
        services->gameServices().unlockAchievement(game::settings::AchPracticeComplete);
    trace(s, "end");
    s.after(1000, [&s] { LeaveMatchScene(s); });
}

void LeaveMatchScene(PracticeState& s) {
    // The flag lets the scene change happen only once, however many callers arrive.
    if (s.leftScene) return;
    s.leftScene = true;
    s.game.ShowGameMode = true;
    s.engine.audio->stop(1);
    auto& box = s.scores();
    box.store("FirstTime", false);
    box.save();
    game::EnterScene(s.game, *s.scope, "menu");
}

}  // namespace tutorial
