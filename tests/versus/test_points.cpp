// The end of a point and the serve that follows: sounds, timings and where the ball rests.
#include <gtest/gtest.h>

#include <algorithm>

#include "court/ball.h"
#include "court/side.h"
#include "engine/services.h"
#include "shell/build_settings.h"
#include "tests/versus/versus_fixture.h"

namespace {

// The ball into the zone behind player 2 (side 1's point) or behind player 1 (side 2's point).
void sendToTarget(versustest::VersusRun& run, int winner) {
    run.placeBall(160, winner == 1 ? -115 : 595);
    run.frame();
}

bool contains(const std::vector<std::string>& files, const std::string& f) {
    return std::find(files.begin(), files.end(), f) != files.end();
}

}  // namespace

struct ServeCase {
    bool contact;
    int winner;
    double serveY;  // where the loser's serve rests
};

class PointEnd : public ::testing::TestWithParam<ServeCase> {};

TEST_P(PointEnd, TheLoserServesFromInFrontOfHisStartSpot) {
    const ServeCase c = GetParam();
    versustest::VersusRun run(c.contact);
    run.startAndPlay();
    auto& s = run.s();
    run.clearEvents();
    sendToTarget(run, c.winner);
    const double pointMs = run.engine.clock.now();
    ASSERT_EQ(run.named("versus.point").size(), 1u);
    EXPECT_EQ(s.Points[c.winner], 1);
    EXPECT_FALSE(s.PlayEnabled);
    EXPECT_FALSE(court::BallAvailable(s));
    EXPECT_EQ(run.files(2), std::vector<std::string>{"audio/whistle.mp3"});
    EXPECT_EQ(run.files(9), std::vector<std::string>{"audio/cheer.mp3"});
    // The winner's sprite cheers, the loser's hangs its head.
    EXPECT_EQ((c.winner == 1 ? s.Bottom.Sprite : s.Top.Sprite)->sequence(), "win");
    EXPECT_EQ((c.winner == 1 ? s.Top.Sprite : s.Bottom.Sprite)->sequence(), "lose");
    // The winner's next contact is a return of serve.
    EXPECT_TRUE(c.winner == 1 ? s.ReturnOfServe : s.FirstHit2);

    run.runTo(980, pointMs);
    EXPECT_TRUE(run.files(11).empty());
    run.runTo(1020, pointMs);
    EXPECT_EQ(run.files(11), std::vector<std::string>{"audio/up.mp3"});
    EXPECT_NEAR(s.Ball->x, 160, 1e-6);
    EXPECT_NEAR(s.Ball->y, c.serveY, 0.5);
    EXPECT_TRUE(s.AllowHit(1));
    EXPECT_TRUE(s.AllowHit(2));
    EXPECT_FALSE(s.PlayEnabled);
    run.runTo(1520, pointMs);
    EXPECT_TRUE(s.PlayEnabled);
    EXPECT_TRUE(court::BallAvailable(s));
    EXPECT_EQ(s.Bottom.Sprite->sequence(), "idle");
    EXPECT_EQ(s.Top.Sprite->sequence(), "idle");
    // The ball rests where it was put until somebody hits it.
    run.runFor(1000);
    EXPECT_NEAR(s.Ball->y, c.serveY, 0.5);
    EXPECT_EQ(run.ballVelocity().x, 0);
    EXPECT_EQ(run.ballVelocity().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Versus, PointEnd,
                         ::testing::Values(ServeCase{false, 1, 180}, ServeCase{false, 2, 300},
                                           ServeCase{true, 1, 160}, ServeCase{true, 2, 320}));

TEST(VersusPoint, APlayer1PointAlwaysCarriesHisVoice) {
    versustest::VersusRun run(false);
    run.startAndPlay();
    run.clearEvents();
    sendToTarget(run, 1);
    ASSERT_EQ(run.files(6).size(), 1u);
    EXPECT_EQ(run.files(6)[0].rfind("audio/goal", 0), 0u);
}

// A launch still pending when a point ends would send the served ball off on its own.
TEST(VersusPoint, NoPendingLaunchSurvivesThePointEnd) {
    versustest::VersusRun run(true);
    run.startAndPlay();
    auto& s = run.s();
    run.placeBall(160, 140);  // into player 2's racket: he returns it 30 ms later
    run.frame();
    ASSERT_TRUE(s.Top.ShotTimer.active());
    sendToTarget(run, 1);  // before the launch
    ASSERT_EQ(run.named("versus.point").size(), 1u);
    run.runFor(2500);
    EXPECT_EQ(run.ballVelocity().y, 0);
    EXPECT_NEAR(s.Ball->y, 160, 0.5);
}

TEST(VersusPoint, TheGamesDecidingPointEndsTheSceneIntoContinue2) {
    versustest::VersusRun run(false, [](game::Game& g) { g.scores().store("Roundtime", 2.0); });
    run.engine.services->gameServices().init({});
    run.engine.services->gameServices().login(true, {});
    run.startAndPlay();
    // The back key changes nothing in a game.
    run.engine.input.queueKey("back", "down");
    run.engine.input.queueKey("back", "up");
    run.frame();
    EXPECT_EQ(run.scene(), "game2");
    for (int i = 0; i < 4; ++i) {
        sendToTarget(run, 2);
        if (i < 3) run.runFor(2000);
    }
    const double pointMs = run.engine.clock.now();
    EXPECT_TRUE(run.s().GameDecided);
    EXPECT_EQ(run.game.PlayerTwo, 1);
    run.runTo(1180, pointMs);
    EXPECT_TRUE(run.named("versus.end").empty());
    run.runTo(1220, pointMs);
    EXPECT_EQ(run.named("versus.end").size(), 1u);
    // Every game counts for the two-player achievement, not only a match's last.
    run.frames(2);
    EXPECT_TRUE(run.engine.services->gameServices().achievementUnlocked(game::settings::AchTwoPlayerGame));
    run.runTo(2800, pointMs);
    EXPECT_EQ(run.scene(), "continue2");
    // Not over yet: the next game is game 2.
    EXPECT_EQ(run.game.Round, 2);
    EXPECT_FALSE(contains(run.files(11), "audio/fireworks.mp3"));
}
