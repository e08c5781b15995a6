// The end of a point and the serve: the timeline from the point zone to the next live point, the
// serve spots of both sides in both control types, and a game-deciding point that serves nothing.
#include "court/ball.h"
#include "court/side.h"
#include "tests/match/test_scoring_points.h"

namespace {

double soundTime(const matchtest::MatchRun& run, int ch, const std::string& file, double after) {
    for (const auto& e : run.sounds(ch))
        if (e["file"] == file && e["t"].get<double>() >= after) return e["t"];
    return -1;
}

}  // namespace

class PointEnd : public ::testing::TestWithParam<bool> {};

TEST_P(PointEnd, PlayerPointThenTheComputerServesFromItsSpot) {
    matchtest::MatchRun run(GetParam());
    auto& s = run.s();
    ASSERT_TRUE(matchtest::waitLive(run));
    s.Top.Opponent.obj->x = 100;  // away from its start spot, to see the walk back
    const double t0 = run.engine.clock.now();
    matchtest::endPoint(run, 1);
    EXPECT_FALSE(s.PlayEnabled);
    EXPECT_TRUE(s.Bottom.SwingLock);
    EXPECT_EQ(s.Bottom.Sprite->sequence(), "win");
    EXPECT_EQ(s.Top.Sprite->sequence(), "lose");
    EXPECT_TRUE(s.ReturnOfServe);
    EXPECT_EQ(s.RallySpeed, 500);
    EXPECT_EQ(soundTime(run, 9, "audio/cheer.mp3", t0) >= 0, true);
    EXPECT_GE(soundTime(run, 2, "audio/whistle.mp3", t0), 0);
    EXPECT_FALSE(run.sounds(6).empty());
    run.frames(27);  // 450 ms: popped away
    EXPECT_NEAR(s.Ball->xScale, 0.001, 1e-9);
    run.runTo(t0 - run.buildMs + 1000 + 20);
    EXPECT_NEAR(soundTime(run, 11, "audio/up.mp3", t0) - t0, 1000, 20);
    EXPECT_EQ(s.Ball->x, 160);
    EXPECT_NEAR(s.Top.Opponent.obj->x, 160, 1e-9);  // walked back in 1000 ms
    EXPECT_FALSE(court::BallAvailable(s));
    run.runTo(t0 - run.buildMs + 1500 + 20);
    EXPECT_TRUE(court::BallAvailable(s));
    EXPECT_TRUE(s.PlayEnabled);
    EXPECT_TRUE(s.OppWalkToServe);
    EXPECT_EQ(s.Top.Sprite->sequence(), "idle");
    EXPECT_NEAR(s.Ball->xScale, 1, 1e-9);
    // The computer closes in on the resting ball and serves it.
    run.frames(120);
    EXPECT_GE(run.named("match.oppshot").size(), 1u);
}

TEST_P(PointEnd, ComputerPointThenThePlayerServesAheadOfTheRacket) {
    const bool contact = GetParam();
    matchtest::MatchRun run(contact);
    auto& s = run.s();
    ASSERT_TRUE(matchtest::waitLive(run));
    // A launch of the player still pending when the point ends is dropped.
    s.Bottom.ShotTimer = s.after(30, [&s] { court::LaunchSideShot(s, s, s.Bottom); });
    s.Bottom.RacketZone.obj->fields["AllowHit"] = 0;
    matchtest::endPoint(run, 2);
    run.frames(3);
    EXPECT_EQ(run.ballVelocity().y, 0);
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 0);
    EXPECT_EQ(s.Bottom.Sprite->sequence(), "lose");
    EXPECT_FALSE(s.ReturnOfServe);  // untouched by the computer's point
    run.frames(62);
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 1);
    EXPECT_NEAR(s.Ball->y, s.Bottom.Sprite->y - (contact ? 100 : 120), 1e-9);
    ASSERT_TRUE(matchtest::waitLive(run, 600));
    EXPECT_FALSE(s.OppWalkToServe);
    // Nothing happens until the player steps forward: the ball waits.
    run.frames(60);
    EXPECT_TRUE(matchtest::pointLive(run));
    EXPECT_EQ(run.ballVelocity().y, 0);
}

INSTANTIATE_TEST_SUITE_P(BothControls, PointEnd, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "ContactHit" : "ReleaseSwing"; });

TEST(PointEnd, TheDecidingPointServesNothingAndEndsTheGame) {
    matchtest::MatchRun run(false);
    matchtest::playPoints(run, "OOO");
    ASSERT_TRUE(matchtest::waitLive(run));
    const double t0 = run.engine.clock.now();
    matchtest::endPoint(run, 2);
    run.runTo(t0 - run.buildMs + 2500);
    EXPECT_LT(soundTime(run, 11, "audio/up.mp3", t0), 0);
    EXPECT_NEAR(run.s().Ball->xScale, 0.001, 1e-9);
    EXPECT_FALSE(court::BallAvailable(run.s()));
    ASSERT_EQ(run.named("match.end").size(), 1u);
    EXPECT_NEAR(run.named("match.end")[0]["t"].get<double>() - t0, 1200, 20);
}

TEST(PointEnd, WithSoundOffAPointEndIsSilent) {
    matchtest::MatchRun run(true, [](game::Game& g) { g.scores().store("SoundOn", false); });
    matchtest::playPoints(run, "PO");
    ASSERT_TRUE(matchtest::waitLive(run));
    for (int ch : {2, 3, 6, 9, 11}) EXPECT_TRUE(run.sounds(ch).empty()) << ch;
}
