// A whole lost arcade match, headless: the player serves into trouble until the computer takes the
// game, the results screen's replay button, a video watched to the end, and the same match again
// with the ladder level restored.
#include <sstream>

#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

// A slow drag up to the resting ball and a lift every three seconds (a lift with nothing in reach
// is only a swing).
std::string serveAgainAndAgain() {
    std::ostringstream s;
    for (int t = 5000; t < 95000; t += 3000) {
        s << t << " touch 1 began 160 400\n";
        for (int i = 1; i <= 30; ++i) s << t + i * 17 << " touch 1 moved 160 " << 400 - i << "\n";
        s << t + 800 << " touch 1 ended 160 370\n";
    }
    return s.str();
}

TEST(ResultsDriver, WatchedVideoReplaysTheLostArcadeMatch) {
    // Level 3 of the ladder in a one-game match: the loss ends it and the match scene counts level 4.
    const json box = {{"Difficulty", 2},    {"Roundtime", 1},   {"GameType", "Arcade"},
                      {"Arcade", 3},        {"SoundOn", true},  {"MusicOn", true},
                      {"CharacterPlay", 1}, {"opCharacter", 7}, {"StartPres", kClock - 60}};
    ResultsRun r(box, {}, {{"video", "complete"}}, 3);
    r.startMatch("game");
    const auto onResults = [&r] { return r.scenes().size() >= 3; };
    r.runScript(serveAgainAndAgain(), 100000, onResults);
    ASSERT_EQ(r.scenes(), (std::vector<std::string>{"loader", "game", "continue"}));
    EXPECT_EQ(r.game->PlayerTwo, 1);
    EXPECT_EQ(r.stored("Arcade"), 4);
    r.runMs(1000);
    EXPECT_EQ(r.image("ContinueButton"), "images/EN/butcontinue4.png");
    r.pressReplay();
    r.runMs(3000);
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"loader", "game", "continue", "game"}));
    EXPECT_EQ(r.stored("Arcade"), 3);  // the level just lost, to be played again
    EXPECT_EQ(eng::asText(r.box().retrieve("GameType")), "Arcade");
    EXPECT_EQ(r.stored("opCharacter"), 7);
    EXPECT_EQ(r.game->Round, 1);
    EXPECT_EQ(r.game->PlayerTwo, 0);
}

}  // namespace
