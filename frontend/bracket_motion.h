#pragma once
// How the bracket moves: it opens on the whole tournament, the smaller the further it has gone,
// closes in on the current stage, and follows a sideways drag, springing back on release. The Play
// button steps aside (fades) while the bracket is dragged.
#include <functional>
#include <memory>

#include "engine/engine.h"

namespace frontend {

class BracketMotion {
public:
    // Sets the opening scale for the stage (1..5) around the canvas centre and starts the zoom.
    BracketMotion(eng::Engine& engine, eng::Scope& scope, std::shared_ptr<eng::Group> bracket, int stage);

    // The Play button fades in a second after the build.
    void fadeInPlay(std::shared_ptr<eng::DisplayObject> play);

    // From now on touches on area drag the bracket. The area never consumes a touch, so one that
    // begins on the Play button under it reaches the button too; playHeld tells whether it did.
    void attachDrag(const std::shared_ptr<eng::DisplayObject>& area, std::function<bool()> playHeld);

    static constexpr double kRestScale = 0.9, kRestX = 16, kRestY = 49;

private:
    bool onTouch(const eng::TouchEvent& e);
    void fadePlay(double alpha, double time, double delay = 0);

    eng::Engine& engine_;
    eng::Scope& scope_;
    std::shared_ptr<eng::Group> bracket_;
    std::shared_ptr<eng::DisplayObject> play_;
    std::weak_ptr<eng::DisplayObject> area_;
    std::function<bool()> playHeld_;
    eng::Handle zoom_, spring_, playFade_;
    bool dragging_ = false;
    double lastX_ = 0;
};

}  // namespace frontend
