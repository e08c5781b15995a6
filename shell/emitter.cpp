/*
 * Launches particles one at a time. Each call to emit picks a random angle and distance, creates a
 * circle or an image at the starting point, and hands it to a tween that moves and fades it until
 * the completion callback removes it. An Emitter holds settings only, so one emitter can have many
 * particles in flight.
 */
#include "shell/emitter.h"

#include <cmath>
#include <memory>

#include "engine/engine.h"

namespace game {

Emitter createEmitter(double radiusRange, double thickness, double particleDuration, double initAlpha,
                      double endAlpha, std::optional<std::string> particleImage, double particleImageWidth,
                      double particleImageHeight) {
    Emitter e;
    e.radiusRange = radiusRange;
    e.thickness = thickness;
    e.particleDuration = particleDuration;
    e.initAlpha = initAlpha;
    e.endAlpha = endAlpha;
    e.particleImage = std::move(particleImage);
    e.particleImageWidth = particleImageWidth;
    e.particleImageHeight = particleImageHeight;
    return e;
}

void Emitter::setColor(std::optional<double> r, std::optional<double> g, std::optional<double> b) {
    colorR = r.value_or(-1);
    colorG = g.value_or(-1);
    colorB = b.value_or(-1);
}

eng::Point Emitter::VecFromAngleFixed(double angleDegrees, double distance) {
    // The extra 90 degrees make angle 0 point down the screen, as y grows downwards: a distance of
    // 100 gives (0, 100) at angle 0 and (-100, 0) at angle 90.
    const double a = (angleDegrees + 90.0) * M_PI / 180.0;
    return {std::cos(a) * distance, std::sin(a) * distance};
}

void Emitter::emit(eng::Engine& engine, eng::Group& group, std::optional<double> x, double y) const {
    if (!isactive || !x) return;
    const double d = 0.3 * radiusRange;
    const int angle = engine.random.between(0, 359);
    // The flight length varies by 30% either way: a radiusRange of 100 gives d = 30 and a distance
    // from 70 to 130.
    const int distance = engine.random.between(static_cast<int>(std::lround(radiusRange - d)),
                                               static_cast<int>(std::lround(radiusRange + d)));
    const eng::Point v = VecFromAngleFixed(angle, distance);

    eng::Color colour{1, 1, 1, 1};
    // The colour is settled at launch, so a later setColor leaves particles already in flight as
    // they are. With colorR absent neither branch runs and the fill stays white.
    if (colorR && *colorR == -1) {
        const int r = engine.random.between(0, 255), g = engine.random.between(0, 255),
                  b = engine.random.between(0, 255);
        colour = {r / 255.0, g / 255.0, b / 255.0, 1};
    } else if (colorR) {
        colour = {*colorR, colorG.value_or(1), colorB.value_or(1), 1};
    }

    std::shared_ptr<eng::DisplayObject> particle;
    if (particleImage) {
        auto img = eng::newImage(&group, *particleImage, *x, y, particleImageWidth, particleImageHeight);
        img->rotation = angle;  // travels along its own downward axis
        particle = img;
    } else {
        particle = eng::newCircle(&group, *x, y, thickness / 2);
    }
    particle->name = "particle";
    particle->fill.color = colour;
    particle->alpha = initAlpha;

    eng::TweenParams p;
    p.time = particleDuration;
    p.x = *x + v.x;
    p.y = y + v.y;
    p.alpha = endAlpha;
    p.easing = eng::easing::outQuad;
    // A weak pointer lets the particle go if its group drops it before the tween ends; the
    // callback then finds nothing to remove.
    std::weak_ptr<eng::DisplayObject> weak = particle;
    p.onComplete = [weak] {
        if (auto obj = weak.lock()) obj->removeSelf();
    };
    engine.tweens.to(particle, std::move(p));
}

}  // namespace game
