#pragma once
// The frame the court scenes share: how their builds open and end, their touch pads, the intro's
// umpire call and zooms, the match music, the whistle, the shared steps of a frame, the ball's
// contacts, and the teardown of what the scene holds.
#include <functional>
#include <memory>

#include "court/court_context.h"
#include "engine/engine.h"
#include "engine/physics.h"

namespace court {

struct CourtState;
struct CourtPlay;
struct ComputerSide;
struct CourtBall;
struct CourtCamera;
struct CourtLook;
struct HitLook;
struct Side;

// Who serves a game's first point: by the game's number (the odd games open with the bottom side's
// serve, the even ones with the top side's), or always the bottom side.
enum class FirstServe { ByRound, Bottom };

// How every court scene's build opens: a banner that finishes loading during play stays hidden;
// SceneGroup, CourtGroup and the Ball group; the settings every court reads (SoundOn, VibeOn,
// Roundtime, MusicOn, CharacterPlay and opCharacter); the server, with the bottom side's next
// contact a return of serve when the top side serves; and the physics world.
void OpenCourt(CourtPlay& s, FirstServe serve);

// A court without anything of its own: no banner, the style moved on (`RotateCourt`), CourtGroup
// into SceneGroup, then the look, the half flashes, the barriers and the walls. A whole step of a
// scene's build across the court's look, the score display and the ball, so it takes the state.
void BuildPlainCourt(CourtState& s);

// A nearly invisible 2000 x 2000 pad in SceneGroup centred at (160, centreY): it takes touches
// while unseen.
std::shared_ptr<eng::Rect> NewTouchPad(CourtContext& c, const char* name, double centreY);

// How every court scene's build ends: a white cover over the whole screen that clears from 200 to
// 500 ms, the system bars hidden while the court is up, and the stadium.
void FinishCourt(CourtContext& c, CourtLook& look);

// The whistle on channel 2 while sound is on.
void PlayWhistle(CourtContext& c);

// The intro: the umpire calls the game's number on channel 3 and the camera zooms to 0.7 in 2000 ms
// (`CameraTweens`[1]); then the whistle and the zoom to the play view in 1000 ms with a bounce
// (`CameraTweens`[2]). Each runs done when its zoom ends.
void AnnounceRoundZoom(CourtContext& c, CourtCamera& cam, std::function<void()> done);
void WhistleAndZoomToPlay(CourtContext& c, CourtCamera& cam, std::function<void()> done);

// A match's first game plays the match track from its start; the later ones go on where it is.
void RewindMatchMusic(CourtContext& c);

// The match track `myMusic` on channel 1 at full volume while music is on. Between the games of a
// match the results screen leaves it running, and it goes on.
void StartMatchMusic(CourtContext& c);

// The steps of a frame that every scene with one player at the bottom and the computer at the top
// runs, before its own steps (the player's drive, both sprites' relax, the ball) and after
// them (the racket's tilt relaxing, the hops, the sprites placed on their bodies).
void FrameStepsBefore(CourtBall& ball, Side& bottom, ComputerSide& top);
void FrameStepsAfter(HitLook& hits, Side& bottom, ComputerSide& top);

// Cancels every stored transition, camera move and timer.
void CancelHeld(CourtContext& c, CourtCamera& cam);

// The listeners removed, then CancelHeld. False when the scene had already ended.
bool StopCourtScene(CourtContext& c, CourtCamera& cam);

// The body the ball met in a contact, or null when the ball is not one of the two.
eng::ObjectPtr BallContact(const eng::CollisionEvent& e);

// The ball's contacts with the bottom player's racket zone, handled alike in every scene with one
// player at the bottom. Gives the other object of any other contact that began while the ball is in
// play, for the scene to handle; null when nothing is left to handle.
eng::ObjectPtr HandleRacketContact(CourtPlay& s, Side& bottom, const eng::CollisionEvent& e);

}  // namespace court
