/*
 * Moves the tournament bracket: it zooms to its resting place, then follows a sideways drag and
 * springs back on release. The zoom, the spring and the Play button's fade each keep a handle, so
 * that a new gesture can cancel the tween still running on the same object.
 */
#include "frontend/bracket_motion.h"

namespace frontend {

BracketMotion::BracketMotion(eng::Engine& engine, eng::Scope& scope, std::shared_ptr<eng::Group> bracket, int stage)
    : engine_(engine), scope_(scope), bracket_(std::move(bracket)) {
    // Later stages start smaller: stage 3 gives 1 - 0.45 = 0.55.
    const double scale = 1 - 0.15 * stage;
    bracket_->xScale = bracket_->yScale = scale;
    // Keeps the canvas centre in place while scaled: at 0.55, x is 72, and 72 + 0.55 × 160 = 160.
    bracket_->x = (1 - scale) * 160;
    bracket_->y = (1 - scale) * 240;
    eng::TweenParams p;
    p.time = 1000;
    p.delay = 1000;
    p.xScale = p.yScale = kRestScale;
    p.x = kRestX;
    p.y = kRestY;
    p.easing = eng::easing::outBack;
    zoom_ = scope_.add(engine_.tweens.to(bracket_, p));
}

void BracketMotion::fadeInPlay(std::shared_ptr<eng::DisplayObject> play) {
    play_ = std::move(play);
    play_->alpha = 0;
    fadePlay(1, 1000, 1000);
}

void BracketMotion::fadePlay(double alpha, double time, double delay) {
    // No button until `fadeInPlay` has handed one over.
    if (!play_) return;
    playFade_.cancel();  // the latest fade wins, also over the first fade-in
    eng::TweenParams p;
    p.time = time;
    p.delay = delay;
    p.alpha = alpha;
    playFade_ = scope_.add(engine_.tweens.to(play_, p));
}

void BracketMotion::attachDrag(const std::shared_ptr<eng::DisplayObject>& area, std::function<bool()> playHeld) {
    // Held weakly, hence the lock before the focus is set.
    area_ = area;
    playHeld_ = std::move(playHeld);
    scope_.add(area->addTouchListener([this](const eng::TouchEvent& e) { return onTouch(e); }));
}

bool BracketMotion::onTouch(const eng::TouchEvent& e) {
    switch (e.phase) {
        case eng::TouchPhase::Began: {
            dragging_ = true;
            lastX_ = e.x;
            if (auto area = area_.lock()) engine_.input.setFocus(area, e.id);
            if (zoom_.active()) {
                // A drag during the closing-in starts from where the zoom would end.
                zoom_.cancel();
                bracket_->xScale = bracket_->yScale = kRestScale;
                bracket_->x = kRestX;
                bracket_->y = kRestY;
            }
            // Stops the spring where it is, so the drag takes over without a jump.
            spring_.cancel();
            // Asks a moment after the touch whether Play is held, and if so leaves the button
            // visible under the finger.
            scope_.add(engine_.timers.after(10, [this] {
                if (!(playHeld_ && playHeld_())) fadePlay(0, 100);
            }));
            break;
        }
        case eng::TouchPhase::Moved:
            if (!dragging_) break;
            // The bracket outruns the finger: 10 points of movement shift it 15.
            bracket_->x += 1.5 * (e.x - lastX_);
            lastX_ = e.x;
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Cancelled: {
            if (!dragging_) break;
            dragging_ = false;
            engine_.input.clearFocus(e.id);
            // Only x is sprung back, since dragging changes nothing else.
            eng::TweenParams p;
            p.time = 300;
            p.x = kRestX;
            p.easing = eng::easing::outBack;
            spring_ = scope_.add(engine_.tweens.to(bracket_, p));
            fadePlay(1, 100);
            break;
        }
    }
    return false;
}

}  // namespace frontend
