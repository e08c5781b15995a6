#pragma once
// The press look every button of the game shares: a press shrinks the button to 0.9 and takes the
// touch; it stays shrunk while the finger is inside its hit box; a release inside plays the click
// and runs the action. A cancelled touch counts as a release outside.
#include <functional>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"
#include "shell/game.h"

namespace game {

struct ButtonOptions {
    // The hit box: half-sizes in canvas points around the button's position on the screen,
    // whatever the size of its image.
    double halfWidth = 30, halfHeight = 30;
    // The click: `buttonSound` on this channel while the stored `SoundOn` is true; 0 for none.
    int clickChannel = 2;
    // Shrink and grow with the button (a mode button's label).
    std::vector<std::shared_ptr<eng::DisplayObject>> alsoScaled;
    // While this says false, a touch that begins on the button is passed on and a release runs
    // no action (the menu's carousel drag).
    std::function<bool()> enabled;
    // Told true while a press is held inside the hit box and false once it leaves or ends.
    std::function<void(bool held)> onHeld;
};

// Gives button the behaviour above; action runs on a release inside. The handle removes the
// listener: hand it to the scene's scope so the button dies with the scene.
eng::Handle AttachButton(Game& game, const std::shared_ptr<eng::DisplayObject>& button, ButtonOptions options,
                         std::function<void()> action);

// True when the canvas point (x, y) lies strictly inside the hit box of halfWidth × halfHeight
// around object's position on the screen.
bool InsideHitBox(const eng::DisplayObject& object, double halfWidth, double halfHeight, double x, double y);

}  // namespace game
