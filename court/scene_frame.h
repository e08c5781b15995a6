#pragma once
// The frame every court scene builds around its court and takes down at its end: the touch pads,
// the white cover that fades in, the ball's contacts told apart, and the end that removes the
// listeners and cancels what the scene holds.
#include <memory>

#include "engine/engine.h"
#include "engine/physics.h"

namespace court {

struct CourtState;

// The settings every court scene reads at its build: SoundOn, VibeOn, Roundtime, MusicOn,
// CharacterPlay and opCharacter.
void ReadCourtSettings(CourtState& s);

// SceneGroup, CourtGroup and the empty Ball group, before anything is built.
void NewSceneGroups(CourtState& s);

// The steps of a frame that every scene with one player at the bottom and a body carrying the top
// sprites runs, before its own steps (the player's drive, both sprites' relax, the ball) and after
// them (the racket's tilt relaxing, the hops, the sprites placed on their bodies).
void FrameStepsBefore(CourtState& s);
void FrameStepsAfter(CourtState& s, const eng::ObjectPtr& topBody);

// A nearly invisible 2000 x 2000 pad in SceneGroup centred at (160, centreY): it takes touches
// while unseen.
std::shared_ptr<eng::Rect> NewTouchPad(CourtState& s, const char* name, double centreY);

// The white cover over the whole screen, fading out from 200 to 500 ms.
void BuildFadeIn(CourtState& s);

// The ball's contacts with the bottom player's racket zone, handled alike in every scene with one
// player at the bottom. Gives the other object of any other contact that began while the ball is in
// play, for the scene to handle; null when nothing is left to handle.
eng::ObjectPtr HandleRacketContact(CourtState& s, const eng::CollisionEvent& e);

// The listeners removed and every held transition, camera move and timer cancelled. False when
// the scene had already ended.
bool StopCourtScene(CourtState& s);

}  // namespace court
