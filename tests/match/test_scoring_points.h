#pragma once
// Points decided on demand in an in-process match: the ball is put into a point zone while a
// point is live, so a test can play any sequence of points for either side.
#include <string>
#include <vector>

#include "court/ball.h"
#include "tests/match/match_fixture.h"

namespace matchtest {

inline bool pointLive(MatchRun& run) { return court::BallAvailable(run.s()) && run.s().PlayEnabled; }

// Frames until the point is live (the intro or the serve's grow-in done); false after maxMs.
inline bool waitLive(MatchRun& run, double maxMs = 8000) {
    const double until = run.engine.clock.now() + maxMs;
    while (!pointLive(run)) {
        if (run.engine.clock.now() > until) return false;
        run.frame();
    }
    return true;
}

// Side 1: the ball reaches the zone behind the computer; side 2: the zone behind the player.
// A point the player wins follows the player's hit, which hands the computer the right to hit.
inline void endPoint(MatchRun& run, int side) {
    if (side == 1) run.s().Top.Opponent.obj->fields["AllowHit"] = 1;
    run.placeBall(160, side == 1 ? -225 : 705);
    for (int i = 0; i < 5 && court::BallAvailable(run.s()); ++i) run.frame();
}

inline void playPoints(MatchRun& run, const std::string& winners) {
    for (char c : winners) {
        ASSERT_TRUE(waitLive(run)) << "point never became live";
        endPoint(run, c == 'P' ? 1 : 2);
        ASSERT_FALSE(court::BallAvailable(run.s()));
    }
}

// Runs until the scene has changed to "continue" (or maxMs passed).
inline void runToContinue(MatchRun& run, double maxMs = 6000) {
    const double until = run.engine.clock.now() + maxMs;
    auto& scenes = *run.engine.scenes;
    while ((match::MatchStateOf(scenes.current()) || scenes.changing()) && run.engine.clock.now() < until) run.frame();
}

// The umpire's calls after the intro's announcement, by file name.
inline std::vector<std::string> umpireCalls(const MatchRun& run) {
    std::vector<std::string> out;
    for (const auto& e : run.sounds(3))
        if (e["t"].get<double>() > run.buildMs + 2000) out.push_back(e["file"]);
    return out;
}

inline double stored(MatchRun& run, const char* key) { return eng::asNumber(run.game.scores().retrieve(key), -99); }

}  // namespace matchtest
