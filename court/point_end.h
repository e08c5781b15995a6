#pragma once
// The steps every court scene runs when a point ends: play stops, the ball pops away, the camera
// shows the whole court, both sides glide back, then either the next serve or the scene's end.
#include <functional>
#include <optional>

#include "court/ball.h"
#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

struct CourtPlay;
struct PointInPlay;
struct Side;
struct TennisCount;

// Play off, both sides to glide back, the ball out of play, `RallySpeed` back to 500.
void ClosePoint(PointInPlay& point, CourtBall& ball);

// The whistle and a crowd sound on channel 9 (channels 9 and 10 stopped first).
void CrowdAtPointEnd(CourtContext& c, const eng::Sound& cheer);

// The bottom player's voice at a point end while sound is on: pleased when he won (members 1 to 4
// drawn for the voices that have four), disappointed half the time when he lost.
void PlayerPointVoice(CourtContext& c, bool won);

// The ball stops and pops away and the camera shows the whole court. A decided game runs end
// after endWaitMs; otherwise the camera returns to the play view and serve runs 1000 ms later.
// Without wholeCourtFirst the camera move in progress runs on until the return to the play view.
void FinishPoint(CourtPlay& s, const TennisCount& count, double endWaitMs, std::function<void()> end,
                 std::function<void()> serve, bool wholeCourtFirst = true);

// The ball placed for a serve at (160, y) grows in with `upSound`; resume runs when it is in.
void GrowBallIn(CourtContext& c, CourtBall& ball, double y, std::function<void()> resume);

// Frame step: after a point end, both sides glide back to their start spots in 1000 ms. The
// bottom side's spot is (160, 420) unless the scene names another; with none it stays where it is.
void StartPositionStep(CourtContext& c, PointInPlay& point, const Side& bottom, const eng::ObjectPtr& top,
                       double topX, double topY, std::optional<eng::Point> bottomSpot = eng::Point{160, 420});

}  // namespace court
