#pragma once
// What every court rule may use, whichever record it owns: the game and the engine, the scene's
// lifetime, timers, tweens, sounds, random numbers and store, the settings read at the build, the
// scene's two groups and its physics world, and the hooks through which the scene answers the
// shared rules.
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "shell/game.h"

namespace court {

// The two ways of hitting: lift the finger to swing, or return the ball the moment it touches the racket.
enum class ControlType { ReleaseSwing, ContactHit };

// A display object with its physics body, as the scene keeps them together.
struct BodyObject {
    eng::ObjectPtr obj;
    eng::Body body;
};

// One of a display object's numeric fields as a flag (no object or no field: false).
bool FieldFlag(const eng::ObjectPtr& o, const char* key);

struct CourtContext {
    CourtContext(game::Game& g, ControlType c) : game(g), engine(g.engine), control(c) {}
    CourtContext(const CourtContext&) = delete;
    CourtContext& operator=(const CourtContext&) = delete;

    game::Game& game;
    eng::Engine& engine;
    const ControlType control;
    bool releaseSwing() const { return control == ControlType::ReleaseSwing; }

    // Lifetime of everything the scene starts; cancelled when the scene goes.
    eng::Scope* scope = nullptr;
    eng::Handle keep(eng::Handle h) { return scope ? scope->add(h) : h; }
    // Listeners the scene's end removes.
    eng::Handle frameListener, touchListener, collisionListener;
    bool ended = false;  // the scene's end has run

    // Settings the scene reads at its build (a scene with a fixed difficulty sets Difficulty itself).
    bool SoundOn = false, VibeOn = false, MusicOn = false;
    double Difficulty = 0, Roundtime = 0;
    int CharacterPlay = 0, opCharacter = 0;  // as stored; 0 when absent or malformed
    int Language = 0;

    // The scene's view and the court in it (the camera moves CourtGroup), and the physics world.
    std::shared_ptr<eng::Group> SceneGroup, CourtGroup;
    std::unique_ptr<eng::PhysicsWorld> world;

    // What the scene gives the shared rules. onBallTouch: the ball touched a racket (true) or a wall
    // (false). specialLaunch: the scene launches this shot itself (true) in the given direction.
    // specialTrail: the scene sets the trail of this hit itself (true). armHardReturn: the bottom
    // side's soft shot was cut to its cap, and a computer at the top answers it hard.
    std::function<void(bool byRacket)> onBallTouch;
    std::function<bool(double dirX, double dirY)> specialLaunch;
    std::function<bool()> specialTrail;
    std::function<void()> armHardReturn;

    // Helpers shared by every rule.
    std::vector<eng::Handle> Timers, Transitions;  // what the scene's end cancels
    eng::Box& scores() { return game.scores(); }
    int rand(int a, int b) { return engine.random.between(a, b); }
    eng::Handle after(double ms, std::function<void()> fn) { return keep(engine.timers.after(ms, std::move(fn))); }
    eng::Handle tween(const eng::ObjectPtr& o, eng::TweenParams p) { return keep(engine.tweens.to(o, std::move(p))); }
    // Timers and transitions that the scene's end must cancel.
    eng::Handle storeTimer(eng::Handle h) { Timers.push_back(h); return h; }
    eng::Handle storeTransition(eng::Handle h) { Transitions.push_back(h); return h; }
    // Plays an effect on a channel (stopping it first) while sound is on.
    void playEffect(const eng::Sound& s, int channel);
};

}  // namespace court
