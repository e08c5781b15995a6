#pragma once
// A small particle emitter: each emit launches one particle that flies from a point to a random
// target at a whole-degree angle and removes itself when it lands.
#include <optional>
#include <string>

#include "engine/display.h"
#include "engine/geometry.h"

namespace eng {
class Engine;
}

namespace game {

struct Emitter {
    double radiusRange = 0;       // nominal flight distance, points
    double thickness = 0;         // diameter of a circle particle
    double particleDuration = 0;  // ms
    double initAlpha = 1, endAlpha = 0;
    std::optional<std::string> particleImage;  // absent: circles
    double particleImageWidth = 0, particleImageHeight = 0;
    // -1 in colorR: a random colour per particle; absent: the default fill (white).
    std::optional<double> colorR, colorG, colorB;
    bool isactive = true;

    // Absent arguments become -1, so setColor() alone asks for a random colour per particle.
    void setColor(std::optional<double> r = std::nullopt, std::optional<double> g = std::nullopt,
                  std::optional<double> b = std::nullopt);
    // Launches one particle from (x, y) into group; nothing while inactive or with x absent.
    void emit(eng::Engine& engine, eng::Group& group, std::optional<double> x, double y) const;
    void Deactivate() { isactive = false; }
    // (cos(angle + 90°), sin(angle + 90°)) × distance.
    static eng::Point VecFromAngleFixed(double angleDegrees, double distance = 1);
};

Emitter createEmitter(double radiusRange, double thickness, double particleDuration, double initAlpha,
                      double endAlpha, std::optional<std::string> particleImage = std::nullopt,
                      double particleImageWidth = 0, double particleImageHeight = 0);

}  // namespace game
