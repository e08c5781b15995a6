#pragma once
// A whole single-player match in-process, entered as the driver's --scene does.
#include "match/match_scene.h"
#include "match/match_state.h"
#include "tests/court/court_fixture.h"

namespace matchtest {

struct MatchRun : courttest::CourtRun<match::MatchState, match::MatchStateOf> {
    // prepare runs after start-up has chosen the characters and before the scene is built.
    explicit MatchRun(bool contactHit, std::function<void(game::Game&)> prepare = {})
        : CourtRun(contactHit ? "gamex" : "game", 7, std::move(prepare)) {}

    // Past the intro: play is on.
    void runToPlay() { runTo(4600); }
};

}  // namespace matchtest
