// Power-ups: spawned only in arcade matches at one period per game, collectable once grown in,
// retired after a collection, and the steering of the zig-zag and curve balls.
#include <cmath>

#include "court/ball.h"
#include "match/powerups.h"
#include "tests/match/test_scoring_points.h"

namespace {

void arcade(game::Game& g) {
    g.scores().store("GameType", std::string("Arcade"));
    g.scores().store("Arcade", 1.0);
}

std::vector<double> spawnTimes(const matchtest::MatchRun& run) {
    std::vector<double> out;
    for (const auto& e : run.named("match.bonus")) out.push_back(e["t"].get<double>() - run.buildMs);
    return out;
}

}  // namespace

TEST(Powerups, OnlyArcadeMatchesSpawnThemAtOnePeriod) {
    for (const char* type : {"Single", "Tournament"}) {
        matchtest::MatchRun run(false, [&](game::Game& g) { g.scores().store("GameType", std::string(type)); });
        run.runTo(30000);
        EXPECT_TRUE(spawnTimes(run).empty()) << type;
        EXPECT_TRUE(run.s().BonusIcons.empty());
    }
    matchtest::MatchRun run(false, arcade);
    run.runTo(27000);
    const auto t = spawnTimes(run);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_GE(t[0], 10000 - 17);
    EXPECT_LE(t[0], 13000 + 17);
    EXPECT_NEAR(t[1] - t[0], t[0], 17);
    // The first one retired after its eleven wobbles: invisible and no longer available.
    const auto& first = run.s().BonusIcons[0].obj;
    EXPECT_EQ(first->alpha, 0);
    EXPECT_EQ(first->fields["available"], 0);
}

TEST(Powerups, CollectedOnceGrownInAndTheBallTakesItsKind) {
    matchtest::MatchRun run(false, arcade);
    while (spawnTimes(run).empty()) run.frame();
    auto& s = run.s();
    ASSERT_TRUE(matchtest::pointLive(run));
    const auto icon = s.BonusIcons.back().obj;
    const int kind = static_cast<int>(icon->fields["myBonusID"]);
    // Still growing in: a touch changes nothing.
    run.placeBall(icon->x, icon->y);
    run.frames(2);
    EXPECT_EQ(court::BallType(s), 0);
    EXPECT_EQ(icon->fields["available"], 1);
    run.placeBall(160, 300);
    run.frames(20);
    ASSERT_EQ(icon->fields["isSet"], 1);
    run.clearEvents();
    run.placeBall(icon->x, icon->y);
    run.frames(2);
    EXPECT_EQ(court::BallType(s), kind);
    EXPECT_EQ(icon->fields["available"], 0);
    EXPECT_EQ(s.ZigZagMark, icon->y);
    ASSERT_EQ(run.sounds(4).size(), 1u);
    EXPECT_EQ(run.sounds(4)[0]["file"], "audio/powerup1.mp3");
    run.frames(45);  // within 750 ms it has shrunk away
    EXPECT_EQ(icon->alpha, 0);
    // With a power-up in effect the next tick spawns nothing; the point end clears the kind.
    match::SpawnBonus(s);
    EXPECT_EQ(s.BonusIcons.size(), 1u);
    matchtest::endPoint(run, 2);
    EXPECT_EQ(court::BallType(s), 0);
    match::SpawnBonus(s);
    EXPECT_EQ(s.BonusIcons.size(), 2u);
}

TEST(Powerups, SoundOffCollectsSilently) {
    matchtest::MatchRun run(true, [](game::Game& g) {
        arcade(g);
        g.scores().store("SoundOn", false);
    });
    while (spawnTimes(run).empty()) run.frame();
    run.frames(20);
    const auto icon = run.s().BonusIcons.back().obj;
    run.placeBall(icon->x, icon->y);
    run.frames(2);
    EXPECT_NE(court::BallType(run.s()), 0);
    EXPECT_TRUE(run.sounds(4).empty());
}

TEST(Powerups, ZigZagTurnsSideways120PointsOnAndRunsStraightNearTheEnds) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    court::SetBallType(s, 2);
    struct Case {
        bool up;
        double mark, x, y;
        double vx, vy;  // expected; (1, 1) when the ball keeps its velocity
    } cases[] = {
        {true, 300, 100, 179, 900, 0},   {true, 300, 200, 179, -900, 0}, {true, 300, 10, 250, 0, -900},
        {true, 300, 100, 40, 0, -900},   {true, 300, 100, 200, 1, 1},    {false, 100, 200, 221, -900, 0},
        {false, 100, 310, 200, 0, 900},  {false, 100, 100, 440, 0, 900}, {false, 100, 100, 200, 1, 1},
    };
    for (const auto& c : cases) {
        s.Top.Opponent.obj->fields["AllowHit"] = c.up ? 1 : 0;
        s.ZigZagMark = c.mark;
        s.Ball->x = c.x;
        s.Ball->y = c.y;
        s.BallBody.setLinearVelocity(1, 1);
        match::ZigZagStep(s);
        const eng::Point v = run.ballVelocity();
        EXPECT_NEAR(v.x, c.vx, 1e-3) << c.up << " " << c.x << "," << c.y;
        EXPECT_NEAR(v.y, c.vy, 1e-3) << c.up << " " << c.x << "," << c.y;
        EXPECT_EQ(s.ZigZagMark, c.vy == 0 ? c.y : c.mark);  // a sideways turn marks where it turned
    }
}

TEST(Powerups, CurveBallIsHeldAt850UntilAWallBounce) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    court::SetBallType(s, 3);
    s.CurveOn = true;
    s.CurveDir = 1;
    s.BallVX = 300;
    s.BallVY = -400;
    match::CurveStep(s);
    eng::Point v = run.ballVelocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 850, 1e-3);
    EXPECT_NEAR(v.x / v.y, 300.0 / -400.0, 1e-6);
    s.CurveOn = false;  // as a wall contact leaves it
    s.BallBody.setLinearVelocity(100, -100);
    match::CurveStep(s);
    v = run.ballVelocity();
    EXPECT_NEAR(v.x, 100, 1e-3);
}

// The push is Box2D's force of 1 N on the 0.785 kg ball: about 38 pt/s² sideways, so a ball
// crossing the court at 850 bends a few points toward the middle line (the game's point units
// would make it 30 times weaker, which plays straight).
TEST(Powerups, CurveBallBendsTowardTheMiddleOverOneFlight) {
    auto drift = [](int ballType, double x0) {
        matchtest::MatchRun run(false);
        run.runToPlay();
        auto& s = run.s();
        court::SetBallType(s, ballType);
        s.CurveOn = true;
        s.CurveDir = x0 > 160 ? -1 : 1;
        run.placeBall(x0, 420);
        s.BallBody.setLinearVelocity(0, -850);
        run.frames(2);  // the body takes the new position
        const double start = s.Ball->x;
        run.frames(24);  // 0.4 s: about 340 points up the court
        return s.Ball->x - start;
    };
    EXPECT_NEAR(drift(0, 100), 0, 0.01) << "a normal ball flies straight";
    const double left = drift(3, 100), right = drift(3, 220);
    EXPECT_GT(left, 2.5);
    EXPECT_LT(right, -2.5);
    EXPECT_NEAR(left, -right, 0.1);
}
