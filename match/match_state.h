#pragma once
// Everything one run of the match scene holds, in one place. Each half of the scene (frame, court,
// ball, player, opponent, scoring, serving, game end, power-ups) reads and writes these fields;
// the struct lives exactly as long as the scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/emitter.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "shell/game.h"

namespace match {

// The two ways of hitting: lift the finger to swing, or return the ball the moment it touches the racket.
enum class ControlType { ReleaseSwing, ContactHit };

struct CourtStyle {
    double r, g, b;     // backdrop
    double r2, g2, b2;  // inner court
    double r3, g3, b3;  // outer court
    const char* pattern;
};

// A display object with its physics body, as the scene keeps them together.
struct BodyObject {
    eng::ObjectPtr obj;
    eng::Body body;
};

struct MatchState {
    MatchState(game::Game& g, ControlType c) : game(g), engine(g.engine), control(c) {}
    MatchState(const MatchState&) = delete;
    MatchState& operator=(const MatchState&) = delete;

    game::Game& game;
    eng::Engine& engine;
    const ControlType control;
    bool releaseSwing() const { return control == ControlType::ReleaseSwing; }

    // Lifetime of everything the scene starts; cancelled when the scene goes.
    eng::Scope* scope = nullptr;
    eng::Handle keep(eng::Handle h) { return scope ? scope->add(h) : h; }

    // Settings read from the box "scores" at the start of the build.
    bool SoundOn = false, VibeOn = false, MusicOn = false;
    double Difficulty = 0, Roundtime = 0, GameNo = 0, DifficultyMod = 0;
    int CharacterPlay = 0, opCharacter = 0;  // as stored; 0 when absent or malformed
    int Language = 0;

    // Frame and camera.
    std::shared_ptr<eng::Group> SceneGroup, CourtGroup;
    int Server = 1;
    bool ReturnOfServe = false, OppWalkToServe = false, PlayEnabled = false;
    std::array<int, 3> Points{0, 0, 0};  // [1] player, [2] computer
    double LiveMod = 0;
    bool ModIsDifficultyMod = true;
    std::vector<eng::Handle> Timers, Transitions;  // what EndGame cancels
    std::array<eng::Handle, 3> CameraTweens;       // [1] current camera move, [2] the intro's last zoom
    int Court = 1;
    std::array<std::shared_ptr<eng::Rect>, 3> Backdrop;           // [1] solid, [2] pattern
    std::array<eng::ObjectPtr, 4> CourtShapes;                   // [1] outer, [2] inner, [3] shading
    std::shared_ptr<eng::Image> Stadium;
    std::shared_ptr<eng::Rect> FadeIn;
    std::unique_ptr<eng::PhysicsWorld> world;

    // Listeners that EndGame removes.
    eng::Handle frameListener, touchListener, collisionListener;
    bool ended = false;  // EndGame has run

    // Scoring (filled by the scoring half).
    std::array<std::shared_ptr<eng::Image>, 3> HalfFlash;
    bool DeucePhase = false, GameDecided = false;
    std::shared_ptr<eng::Group> ScorePopup;
    std::shared_ptr<eng::Image> ScoreDash, DeuceImage;
    std::array<std::shared_ptr<eng::Image>, 3> AdvantageImages, MatchPointImages;  // [1] player, [2] computer
    std::array<std::shared_ptr<eng::Image>, 4> PlayerScoreImages, OppScoreImages;  // [0..3]: 0, 15, 30, 40
    std::shared_ptr<eng::Rect> BannerBar;
    std::shared_ptr<eng::EmbossedText> BannerText;
    eng::ImageSheet NumberSheet;
    std::vector<eng::Sequence> NumberSequences;
    std::shared_ptr<eng::Image> Scoreboard;
    std::array<std::shared_ptr<eng::Sprite>, 3> PlayerPointDigits, OppPointDigits;
    std::array<std::shared_ptr<eng::Sprite>, 4> GameDigits;
    std::shared_ptr<eng::Sprite> ScoreSeparator;

    // Power-ups (filled by the power-up half).
    std::vector<BodyObject> BonusIcons;
    std::vector<eng::ObjectPtr> BonusGlows;
    int BonusWobbles = 0;
    std::shared_ptr<eng::Group> BonusGroup;
    eng::Handle BonusTimer;
    double ZigZagMark = 0;
    int CurveDir = 0;
    bool CurveOn = true;

    // Ball and court bodies.
    std::vector<BodyObject> Barriers;
    std::vector<BodyObject> Walls;  // [0] left bar, [1] right bar, then the four end caps (no body)
    std::shared_ptr<eng::Group> Ball;
    eng::Body BallBody;
    std::shared_ptr<eng::Image> BallImage, BallShadow;
    std::shared_ptr<eng::Emitter> BallTrail;
    double TrailRate = 0;  // the effect's full emission rate, particles per second
    double RallySpeed = 500;
    double WallHitVX = 0, ShotVX = 0, ShotVY = 0;
    bool WallShakeReady = true;
    // The ball's velocity as read at the start of this frame's ball step.
    double BallVX = 0, BallVY = 0, BallSpeed = 0;

    // The player.
    std::shared_ptr<eng::Rect> TouchPad;
    BodyObject Finger, PlayerController, RacketZone, PlayerMover;
    eng::Joint ReachWeld, TouchJoint, FingerPivot;
    eng::ImageSheet SlashSheet, HitSheet;
    std::array<eng::ImageSheet, 3> CharacterSheets;  // [1] player, [2] computer
    std::vector<eng::Sequence> SlashSequences, HitSequences, CharacterSequences;
    std::array<std::shared_ptr<eng::Sprite>, 3> HitSparks;  // [1] player, [2] computer
    std::shared_ptr<eng::Sprite> PlayerShadow, PlayerSlash, PlayerSprite;
    std::shared_ptr<eng::Rect> HitFlash;
    int RunDir = 0;
    double PrevTouchX = 0;
    bool SwingLock = false;
    bool LateHitWindow = false, BallInReach = false;
    std::array<double, 5> HitBounce{0, 0, -3, 0, -3};  // [1],[2] player offset and step; [3],[4] computer
    double SoftShotCut = 0, ServeReturnCut = 0;
    eng::Handle PlayerShotTimer;
    double ShotDirX = 0, ShotDirY = -1;  // direction of the latest hit, used by its launch

    // The computer (filled by the opponent half).
    BodyObject Opponent;
    std::shared_ptr<eng::Sprite> OppShadow, OppSlash, OppSprite;
    int oppdir = 0;
    std::vector<eng::ObjectPtr> AimPoints;
    bool opHitHard = false;
    double OppShotDirX = 0, OppShotDirY = 1, OppShotBonus = 0;  // the pending return's direction and bonus

    // Serving.
    bool MoveToStartPosition = false;
    bool leftScene = false;  // LeaveMatchScene has run

    // Helpers shared by every half.
    eng::Box& scores() { return game.scores(); }
    int rand(int a, int b) { return engine.random.between(a, b); }
    eng::Handle after(double ms, std::function<void()> fn) { return keep(engine.timers.after(ms, std::move(fn))); }
    eng::Handle tween(const eng::ObjectPtr& o, eng::TweenParams p) { return keep(engine.tweens.to(o, std::move(p))); }
    // Timers and transitions that EndGame must cancel.
    eng::Handle storeTimer(eng::Handle h) { Timers.push_back(h); return h; }
    eng::Handle storeTransition(eng::Handle h) { Transitions.push_back(h); return h; }
    // Plays an effect on a channel (stopping it first) while sound is on.
    void playEffect(const eng::Sound& s, int channel);
};

}  // namespace match
