#pragma once
// The steps every court scene runs when a point ends: play stops, the ball pops away, the camera
// shows the whole court, both sides glide back, then either the next serve or the scene's end.
#include <functional>

#include "engine/engine.h"

namespace court {

struct CourtState;

// Play off, both sides to glide back, the ball out of play, `RallySpeed` back to 500.
void ClosePoint(CourtState& s);

// The whistle and a crowd sound on channel 9 (channels 9 and 10 stopped first).
void CrowdAtPointEnd(CourtState& s, const eng::Sound& cheer);

// The ball stops and pops away and the camera shows the whole court. A decided game runs end
// after endWaitMs; otherwise the camera returns to the play view and serve runs 1000 ms later.
void FinishPoint(CourtState& s, double endWaitMs, std::function<void()> end, std::function<void()> serve);

// The ball placed for a serve at (160, y) grows in with `upSound`; resume runs when it is in.
void GrowBallIn(CourtState& s, double y, std::function<void()> resume);

// Frame step: after a point end, both sides glide back to their start spots in 1000 ms.
void StartPositionStep(CourtState& s, const eng::ObjectPtr& top, double topX, double topY);

}  // namespace court
