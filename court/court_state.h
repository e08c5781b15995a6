#pragma once
// What every court scene holds: the court, the ball, the bottom side, the top side's sprites, the
// tennis count and the camera. A scene's own state derives from it and adds its own fields; the
// struct lives exactly as long as the scene.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "court/side.h"
#include "engine/particle_effect.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "shell/game.h"

namespace court {

// One of a display object's numeric fields as a flag (no object or no field: false).
bool FieldFlag(const eng::ObjectPtr& o, const char* key);

struct CourtState {
    CourtState(game::Game& g, ControlType c) : game(g), engine(g.engine), control(c) {}
    CourtState(const CourtState&) = delete;
    CourtState& operator=(const CourtState&) = delete;
    virtual ~CourtState() = default;

    game::Game& game;
    eng::Engine& engine;
    const ControlType control;
    bool releaseSwing() const { return control == ControlType::ReleaseSwing; }

    // Lifetime of everything the scene starts; cancelled when the scene goes.
    eng::Scope* scope = nullptr;
    eng::Handle keep(eng::Handle h) { return scope ? scope->add(h) : h; }

    // Settings the scene reads at its build (a scene with a fixed difficulty sets Difficulty itself).
    bool SoundOn = false, VibeOn = false, MusicOn = false;
    double Difficulty = 0, Roundtime = 0;
    int CharacterPlay = 0, opCharacter = 0;  // as stored; 0 when absent or malformed
    int Language = 0;

    // Frame and camera.
    std::shared_ptr<eng::Group> SceneGroup, CourtGroup;
    int Server = 1;
    // The next contact of the bottom side (ReturnOfServe) or of a steered top side (FirstHit2) is a
    // return of serve.
    bool ReturnOfServe = false, FirstHit2 = false, PlayEnabled = false;
    std::array<int, 3> Points{0, 0, 0};  // [1] bottom side, [2] top side
    std::vector<eng::Handle> Timers, Transitions;  // what the scene's end cancels
    std::array<eng::Handle, 3> CameraTweens;       // [1] current camera move, [2] the intro's last zoom
    int Court = 1;
    std::array<std::shared_ptr<eng::Rect>, 3> Backdrop;  // [1] solid, [2] pattern
    std::array<eng::ObjectPtr, 4> CourtShapes;          // [1] outer, [2] inner, [3] shading
    std::shared_ptr<eng::Image> Stadium;
    std::shared_ptr<eng::Rect> FadeIn;
    std::unique_ptr<eng::PhysicsWorld> world;

    // Listeners the scene's end removes.
    eng::Handle frameListener, touchListener, collisionListener;
    bool ended = false;  // the scene's end has run

    // The tennis count, the pop-up and the scoreboard.
    std::array<std::shared_ptr<eng::Image>, 3> HalfFlash;
    bool DeucePhase = false, GameDecided = false;
    std::shared_ptr<eng::Group> ScorePopup;
    std::shared_ptr<eng::Image> ScoreDash, DeuceImage;
    std::array<std::shared_ptr<eng::Image>, 3> AdvantageImages, MatchPointImages;  // [1] bottom, [2] top
    std::array<std::shared_ptr<eng::Image>, 4> PlayerScoreImages, OppScoreImages;  // [0..3]: 0, 15, 30, 40
    eng::ImageSheet NumberSheet;
    std::vector<eng::Sequence> NumberSequences;
    std::shared_ptr<eng::Image> Scoreboard;
    std::array<std::shared_ptr<eng::Sprite>, 3> PlayerPointDigits, OppPointDigits;
    std::array<std::shared_ptr<eng::Sprite>, 4> GameDigits;
    std::shared_ptr<eng::Sprite> ScoreSeparator;
    // Which of the umpire's call sets speaks for the top side: 3 the computer, 2 a second player.
    int TopCallSet = 3;
    // The top side is a second player: both sides' advantage reads alike on the scoreboard, and the
    // count leaves `Won`, which only the single-player results screen reads, alone.
    bool TopIsPlayer = false;

    // Ball and court bodies.
    std::vector<BodyObject> Barriers;
    std::vector<BodyObject> Walls;  // [0] left bar, [1] right bar, then the four end caps (no body)
    std::shared_ptr<eng::Group> Ball;
    eng::Body BallBody;
    std::shared_ptr<eng::Image> BallImage, BallShadow;
    std::shared_ptr<eng::ParticleEffect> BallTrail;
    double TrailRate = 0;  // the effect's full emission rate, particles per second
    double RallySpeed = 500;
    double WallHitVX = 0, ShotVX = 0, ShotVY = 0;
    bool WallShakeReady = true;
    // The ball's velocity as read at the start of this frame's ball step.
    double BallVX = 0, BallVY = 0, BallSpeed = 0;

    // The sheets both sides draw from.
    eng::ImageSheet SlashSheet, HitSheet;
    std::array<eng::ImageSheet, 3> CharacterSheets;  // [1] bottom, [2] top
    std::vector<eng::Sequence> SlashSequences, HitSequences, CharacterSequences;
    std::array<std::shared_ptr<eng::Sprite>, 3> HitSparks;  // [1] bottom, [2] top
    std::shared_ptr<eng::Rect> HitFlash;
    std::array<double, 5> HitBounce{0, 0, -3, 0, -3};  // [1],[2] bottom offset and step; [3],[4] top

    // The bottom side, under the names the scenes use for its parts.
    Side Bottom;
    std::shared_ptr<eng::Rect>& TouchPad = Bottom.TouchPad;
    BodyObject &Finger = Bottom.Finger, &PlayerController = Bottom.Controller, &RacketZone = Bottom.RacketZone,
               &PlayerMover = Bottom.Mover;
    eng::Joint &ReachWeld = Bottom.ReachWeld, &TouchJoint = Bottom.TouchJoint, &FingerPivot = Bottom.FingerPivot;
    std::shared_ptr<eng::Sprite> &PlayerShadow = Bottom.Shadow, &PlayerSlash = Bottom.Slash,
                                 &PlayerSprite = Bottom.Sprite;
    int& RunDir = Bottom.RunDir;
    double& PrevTouchX = Bottom.PrevTouchX;
    bool &SwingLock = Bottom.SwingLock, &LateHitWindow = Bottom.LateHitWindow, &BallInReach = Bottom.BallInReach;
    double &SoftShotCut = Bottom.SoftShotCut, &ServeReturnCut = Bottom.ServeReturnCut;
    eng::Handle& PlayerShotTimer = Bottom.ShotTimer;
    double &ShotDirX = Bottom.ShotDirX, &ShotDirY = Bottom.ShotDirY;

    // The top side's sprites, whoever plays there, and the hitting body of each side: [1] the
    // bottom's racket zone, [2] what the scene put at the top. Their `AllowHit` says who may hit next.
    std::shared_ptr<eng::Sprite> OppShadow, OppSlash, OppSprite;
    std::array<eng::ObjectPtr, 3> Hitters;
    bool AllowHit(int side) const;
    void SetAllowHit(int side, bool on);

    // The computer's aimed return (in the scenes that have a computer at the top).
    BodyObject Opponent;
    int oppdir = 0;
    std::vector<eng::ObjectPtr> AimPoints;
    bool opHitHard = false;
    double OppShotDirX = 0, OppShotDirY = 1, OppShotBonus = 0;  // the pending return's direction and bonus

    // Point end.
    bool MoveToStartPosition = false;

    // What the scene gives the shared rules. onBallTouch: the ball touched a racket (true) or a wall
    // (false). specialLaunch: the scene launches this shot itself (true) in the given direction.
    // specialTrail: the scene sets the trail of this hit itself (true).
    std::function<void(bool byRacket)> onBallTouch;
    std::function<bool(double dirX, double dirY)> specialLaunch;
    std::function<bool()> specialTrail;

    // Helpers shared by every part.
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
