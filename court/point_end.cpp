#include "court/point_end.h"

#include "court/ball.h"
#include "court/camera.h"
#include "court/court_state.h"
#include "shell/roster.h"
#include "shell/voices.h"

namespace court {

void ClosePoint(CourtState& s) {
    s.PlayEnabled = false;
    s.MoveToStartPosition = true;
    SetBallAvailable(s, false);
    s.RallySpeed = 500;
}

void CrowdAtPointEnd(CourtState& s, const eng::Sound& cheer) {
    s.playEffect(s.game.sounds.whistleSound, 2);
    s.engine.audio->stop(9);
    s.engine.audio->stop(10);
    s.playEffect(cheer, 9);
}

void PlayerPointVoice(CourtState& s, bool won) {
    if (!s.SoundOn) return;
    if (won) {
        const char code = game::characters(s.CharacterPlay).Gender;
        const int k = code == 'm' || code == 'f' ? s.rand(1, 4) : 1;
        s.playEffect(game::PleasedVoice(s.game, s.CharacterPlay, k), 6);
    } else if (s.rand(1, 2) == 1) {
        s.playEffect(game::DisappointedVoice(s.game, s.CharacterPlay), 6);
    }
}

void FinishPoint(CourtState& s, double endWaitMs, std::function<void()> end, std::function<void()> serve,
                 bool wholeCourtFirst) {
    SetBallVelocity(s, 0, 0);
    s.BallBody.setAngularVelocity(0);

    eng::TweenParams grow;
    grow.xScale = grow.yScale = 2;
    grow.time = 300;
    s.storeTransition(s.tween(s.Ball, grow));
    eng::TweenParams shrink;
    shrink.xScale = shrink.yScale = 0.001;
    shrink.time = 150;
    shrink.delay = 300;
    s.storeTransition(s.tween(s.Ball, shrink));

    if (wholeCourtFirst) MoveCamera(s, s, CameraPose(1, 0, 1000));

    if (s.GameDecided) {
        s.after(endWaitMs, std::move(end));
        return;
    }
    eng::TweenParams cam = CameraPose(0.8, 0, 500);
    cam.delay = 1000;
    cam.easing = eng::easing::outBounce;
    s.CameraTweens[1] = s.tween(s.CourtGroup, cam);
    s.after(1000, std::move(serve));
}

void GrowBallIn(CourtState& s, double y, std::function<void()> resume) {
    s.Ball->x = 160;
    s.Ball->y = y;
    SetBallVelocity(s, 0, 0);
    s.playEffect(s.game.sounds.upSound, 11);
    eng::TweenParams p;
    p.xScale = p.yScale = 1;
    p.time = 500;
    p.onComplete = std::move(resume);
    s.storeTransition(s.tween(s.Ball, p));
}

void StartPositionStep(CourtState& s, const eng::ObjectPtr& top, double topX, double topY,
                       std::optional<eng::Point> bottomSpot) {
    if (s.PlayEnabled || !s.MoveToStartPosition) return;
    s.MoveToStartPosition = false;
    auto walk = [&s](const eng::ObjectPtr& o, double x, double y) {
        if (!o) return;
        eng::TweenParams p;
        p.x = x;
        p.y = y;
        p.time = 1000;
        s.tween(o, p);
    };
    walk(top, topX, topY);
    if (bottomSpot) walk(s.Bottom.Controller.obj, bottomSpot->x, bottomSpot->y);
}

}  // namespace court
