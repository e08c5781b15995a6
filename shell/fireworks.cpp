/*
 * Draws rockets and fountains into levelGroup. A rocket rises by a tween whose completion makes a
 * flash and calls BurstAt, while a fountain is a repeating timer that feeds sprayEmitter.
 * CreateFireworksLayer has to run first: until levelGroup exists, both launch functions return
 * without doing anything.
 */
#include "shell/fireworks.h"

#include <memory>

namespace game {

namespace {

void BurstAt(Game& game, double x, double y) {
    auto& rnd = game.engine.random;
    const int r = rnd.between(20, 255), g = rnd.between(20, 255), b = rnd.between(20, 255);
    // Set once before the loop, so all 40 sparks share the colour. The next burst can recolour the
    // same emitter, since each spark took its own copy of the colour at launch.
    game.fireworkEmitter.setColor(r / 255.0, g / 255.0, b / 255.0);
    for (int i = 0; i < 40; ++i) game.fireworkEmitter.emit(game.engine, *game.levelGroup, x, y);
}

void SprayAt(Game& game, double x, double y) {
    // Runs to its end whatever the screen does: it only touches levelGroup, which lives as long as the game.
    game.engine.timers.performWithDelay(
        10, [&game, x, y](const eng::TimerEvent&) { game.sprayEmitter.emit(game.engine, *game.levelGroup, x, y); },
        40);
}

}  // namespace

void CreateFireworksLayer(Game& game, eng::Group& parent) {
    game.fireworkEmitter = createEmitter(100, 4, 1200, 1, 0);
    game.sprayEmitter = createEmitter(70, 3, 1200, 1, 0);
    // Marks the colour as random for each spark; BurstAt recolours only the other emitter, so this
    // setting stays.
    game.sprayEmitter.setColor(-1);
    game.levelGroup = eng::newGroup(&parent);
    game.levelGroup->name = "levelGroup";
}

void ShootFirework(Game& game) {
    if (!game.levelGroup) return;
    auto rocket = eng::newCircle(game.levelGroup.get(), 160, 480, 1);
    rocket->name = "rocket";
    auto& rnd = game.engine.random;
    const int bx = rnd.between(30, 290);
    const int by = rnd.between(30, 300);

    eng::TweenParams p;
    p.time = 2000;
    p.x = bx;
    p.y = by;
    std::weak_ptr<eng::DisplayObject> weakRocket = rocket;
    // The target is captured by value because this runs 2000 ms later, when the locals are gone;
    // flash and burst then appear exactly where the rocket ended.
    p.onComplete = [&game, weakRocket, bx, by] {
        if (auto r = weakRocket.lock()) r->removeSelf();
        auto flash = eng::newCircle(game.levelGroup.get(), bx, by, game.engine.random.between(10, 20));
        flash->name = "flash";
        eng::TweenParams f;
        f.time = 100;
        f.alpha = 0;
        std::weak_ptr<eng::DisplayObject> weakFlash = flash;
        f.onComplete = [weakFlash] {
            if (auto fl = weakFlash.lock()) fl->removeSelf();
        };
        game.engine.tweens.to(flash, std::move(f));
        // The sparks start together with the flash and do not wait for its 100 ms fade.
        BurstAt(game, bx, by);
    };
    game.engine.tweens.to(rocket, std::move(p));
}

void StartSprayer(Game& game) {
    if (!game.levelGroup) return;
    auto& rnd = game.engine.random;
    const int x = rnd.between(30, 290);
    const int y = rnd.between(420, 450);
    SprayAt(game, x, y);
}

}  // namespace game
