#pragma once
// A particle effect loaded from an effect file (JSON, our own format; see tools/effects/fire.json):
//   emissionRate  particles per second (alias "rate")
//   lifetime      ms a particle lives
//   speed         points per second at emission; speedVariance adds ± that much
//   angle, spread direction of emission and the full width of the cone around it, degrees
//                 (0 = along +x, 90 = down the screen; spread 360 = every direction)
//   sizeStart, sizeEnd    particle diameter in points over its life
//   startColor, endColor  [r, g, b] 0..1; without endColor a particle keeps its start colour
//   alphaStart, alphaEnd  opacity over the life
//   gravityX, gravityY    points per second² (0 for a trail)
//   maxParticles, seed
// Particles are Circle children of the effect, but they live in the coordinates of the effect's
// grandparent (the group holding whatever the effect rides on; for the ball, the court): each frame
// they are placed back into the effect's own coordinates, so a trail stays behind on the court as the
// ball moves, and turns and zooms with the camera. Without a grandparent they live in the parent.
// The effect updates itself once per frame from engine.frames and stops when removed.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/handle.h"

namespace eng {

class Engine;

struct EffectDef {
    double rate = 120;        // particles per second
    double lifetime = 400;    // ms
    double speed = 15, speedVariance = 10;
    double angle = 0, spread = 360;
    double sizeStart = 18, sizeEnd = 4;
    Color startColor{1, 1, 1, 1};
    bool hasEndColor = false;
    Color endColor{1, 1, 1, 1};
    double alphaStart = 0.8, alphaEnd = 0;
    double gravityX = 0, gravityY = 0;
    int maxParticles = 300;
    uint64_t seed = 0x5eed;

    // Parses an effect; false (with the reason in error) leaves the defaults for what could not be read.
    static bool parse(const std::string& text, EffectDef& out, std::string& error);
};

class ParticleEffect : public Group {
public:
    // Loads the effect file (a path; relative ones are looked up under the assets dir) and inserts the
    // effect into parent at (0, 0). A missing or damaged file: one line on stderr, built-in defaults.
    static std::shared_ptr<ParticleEffect> load(Engine& engine, const std::string& effectFile, Group* parent);
    static std::shared_ptr<ParticleEffect> create(Engine& engine, const EffectDef& def, Group* parent);
    ~ParticleEffect() override;

    void setRate(double particlesPerSecond);
    double rate() const { return rate_; }
    double effectRate() const { return def_.rate; }  // the rate the effect file gives
    void setStartColor(const Color& c);
    Color startColor() const { return startColor_; }
    void start() { running_ = true; }  // emits at the current rate (running from load)
    void stop() { running_ = false; }  // no new particles; those in flight live out their time
    bool running() const { return running_; }
    size_t liveParticles() const { return particles_.size(); }
    const EffectDef& effect() const { return def_; }

    void update(double ms);  // the frame listener calls this with kFrameMs

protected:
    void markRemoved() override;

private:
    explicit ParticleEffect(const EffectDef& def);
    struct Particle {
        std::shared_ptr<Circle> dot;
        double x, y;    // position in the particle space
        double vx, vy;  // points per second
        double age = 0;
        Color color;
    };
    Affine toSpace() const;  // the effect's own coordinates -> particle space
    void emitOne(Point origin);  // one particle at origin, in particle space
    void place(Particle& p, const Affine& inv, double invScale);

    EffectDef def_;
    double rate_ = 0;
    Color startColor_;
    bool running_ = true;
    double due_ = 0;
    Point lastOrigin_;
    bool hasLast_ = false;
    std::vector<Particle> particles_;
    std::mt19937_64 gen_;
    Handle frame_;
};

}  // namespace eng
