#pragma once
// The frame the court scenes share: their groups, the white fade-in, the intro's umpire call and
// zooms, the match music, the whistle, the teardown of what the scene holds, and which body the
// ball met.
#include <functional>

#include "engine/engine.h"
#include "engine/physics.h"

namespace court {

struct CourtState;

// A banner that finishes loading during play stays hidden; SceneGroup, CourtGroup and the Ball group.
void BuildSceneGroups(CourtState& s);

// A white cover over the whole screen that clears from 200 to 500 ms.
void BuildFadeIn(CourtState& s);

// The whistle on channel 2 while sound is on.
void PlayWhistle(CourtState& s);

// The intro: the umpire calls the game's number on channel 3 and the camera zooms to 0.7 in 2000 ms
// (`CameraTweens`[1]); then the whistle and the zoom to the play view in 1000 ms with a bounce
// (`CameraTweens`[2]). Each runs done when its zoom ends.
void AnnounceRoundZoom(CourtState& s, std::function<void()> done);
void WhistleAndZoomToPlay(CourtState& s, std::function<void()> done);

// The match track `myMusic` on channel 1 at full volume while music is on. Between the games of a
// match the results screen leaves it running, and it goes on.
void StartMatchMusic(CourtState& s);

// Cancels every stored transition, camera move and timer.
void CancelHeld(CourtState& s);

// The body the ball met in a contact, or null when the ball is not one of the two.
eng::ObjectPtr BallContact(const eng::CollisionEvent& e);

}  // namespace court
