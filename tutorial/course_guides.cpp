#include "tutorial/course_guides.h"

#include <string>

#include "shell/localized_image.h"

namespace tutorial {

namespace {

double otherEnd(double startX) { return startX == 70 ? 240 : 70; }

void fadeTo(PracticeState& s, const eng::ObjectPtr& o, double alpha, double ms) {
    eng::TweenParams p;
    p.alpha = alpha;
    p.time = ms;
    s.tween(o, p);
}

// The glide to the other end; its end starts the next turn.
eng::Handle glide(PracticeState& s, double startX, double ms) {
    eng::TweenParams p;
    p.x = otherEnd(startX);
    p.time = ms;
    p.onComplete = [&s, startX, ms] { LoopFingerSwipe(s, startX, ms); };
    return s.tween(s.TutFinger.image, p);
}

}  // namespace

void BuildCourseGuides(PracticeState& s) {
    auto* court = s.CourtGroup.get();
    const auto& box = s.scores();
    for (int n = 1; n <= 9; ++n) {
        // The contact hit explains its own shot in bubbles 3 and 5.
        const bool own = s.Tuning.ownShotBubbles && (n == 3 || n == 5);
        const std::string file = "bubble" + std::to_string(n) + (own ? "x" : "") + ".png";
        auto b = eng::newImage(court, game::LocalizedImage(box, file), 160, 130, 180, 150);
        b->name = "TutBubble" + std::to_string(n);
        b->alpha = n == 1 ? 1 : 0;
        s.TutBubbles[n] = b;
    }
    s.TutArrow = eng::newImage(court, "images/arrow.png", 240, 360, 40, 100);
    s.TutArrow->name = "TutArrow";
    s.TutArrow->anchorY = 1;  // stands on the ball and points away from it
    s.TutArrow->alpha = 0;
    if (s.releaseSwing()) {
        s.TutTapRing = eng::newImage(court, "images/back2.png", 240, 360, 100, 100);
        s.TutTapRing->name = "TutTapRing";
        s.TutTapRing->alpha = 0;
        s.TutTapRing->xScale = s.TutTapRing->yScale = 0.1;
    }
    s.TutFinger.image = eng::newImage(court, "images/finger.png", 70, s.Tuning.fingerStartY, 100, 100);
    s.TutFinger.image->name = "TutFinger";
    s.TutFinger.image->alpha = s.Tuning.fingerStartAlpha;
}

void FadeInBubble(PracticeState& s, int n) { fadeTo(s, s.TutBubbles[n], 1, 200); }
void FadeOutBubble(PracticeState& s, int n) { fadeTo(s, s.TutBubbles[n], 0, 200); }

void ShowOnlyBubble(PracticeState& s, int n) {
    for (int i = 1; i <= 9; ++i) s.TutBubbles[i]->alpha = i == n ? 1 : 0;
}

void StartFingerDemo(PracticeState& s, double startX, double ms) {
    auto& f = *s.TutFinger.image;
    s.TutFinger.motion.cancel();
    f.x = startX;
    if (s.releaseSwing()) {
        // A loop stopped halfway through its swell would leave the finger faint and large.
        f.y = kFingerY;
        f.xScale = f.yScale = 1;
        f.alpha = 1;
    } else {
        fadeTo(s, s.TutFinger.image, 1, 200);
    }
    s.TutFinger.motion = glide(s, startX, ms);
}

void StopFingerDemo(PracticeState& s) { s.TutFinger.motion.cancel(); }

void TakeFingerOutOfView(PracticeState& s) {
    if (s.releaseSwing()) s.TutFinger.image->y = 10000;
    else fadeTo(s, s.TutFinger.image, 0, 200);
}

void LoopFingerSwipe(PracticeState& s, double startX, double ms) {
    s.TutFinger.motion.cancel();
    if (!s.releaseSwing()) {
        // The contact hit has nothing to lift: the finger jumps back and sweeps again.
        s.TutFinger.image->x = startX;
        s.TutFinger.motion = glide(s, startX, ms);
        return;
    }
    // The release swing lifts the finger where the sweep ends: a ring flashes there as it fades.
    auto& ring = *s.TutTapRing;
    ring.x = s.TutFinger.image->x;
    ring.y = s.TutFinger.image->y - 50;
    ring.alpha = 1;
    ring.xScale = ring.yScale = 0.1;
    eng::TweenParams pulse;
    pulse.xScale = pulse.yScale = 1;
    pulse.alpha = 0;
    pulse.time = 300;
    s.tween(s.TutTapRing, pulse);
    eng::TweenParams lift;
    lift.xScale = lift.yScale = 1.5;
    lift.alpha = 0;
    lift.time = 400;
    lift.onComplete = [&s, startX, ms] { GlideFinger(s, startX, ms); };
    s.TutFinger.motion = s.tween(s.TutFinger.image, lift);
}

void GlideFinger(PracticeState& s, double startX, double ms) {
    auto& f = *s.TutFinger.image;
    f.x = startX;
    f.xScale = f.yScale = 1;
    f.alpha = 1;
    s.TutFinger.motion.cancel();
    s.TutFinger.motion = glide(s, startX, ms);
}

void ShowArrow(PracticeState& s, double rotation) {
    s.TutArrow->alpha = 1;
    s.TutArrow->rotation = rotation;
}

void HideArrow(PracticeState& s) { s.TutArrow->alpha = 0; }

}  // namespace tutorial
