// The computer's aimed return, hosted by the single-player match: aimed, timed and as fast as the
// rules say, with its pop, sparks, hop and camera.
#include <cmath>

#include "court/aimed_return.h"
#include "court/ball.h"
#include "match/opponent.h"
#include "tests/match/test_scoring_points.h"

// What a return looks like: the sprite pops and hops, the sparks turn to the shot, and the camera
// pulls back to 0.65, tilted by the shot's sideways part, within half a second.
TEST(OpponentReturn, PopSparksHopAndTheTiltedCamera) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    s.Top.Opponent.obj->fields["AllowHit"] = 1;
    s.Top.Opponent.obj->x = 100;
    s.Ball->x = 110;
    s.Ball->y = 90;
    s.RallySpeed = 700;
    match::OnOpponentContact(s);
    EXPECT_EQ(s.HitSparks[2]->x, 110);
    EXPECT_EQ(s.HitSparks[2]->y, 120);
    const double dirX = s.Top.OppShotDirX;
    EXPECT_NEAR(std::cos((s.HitSparks[2]->rotation - 90) * M_PI / 180), dirX, 1e-9);
    EXPECT_EQ(s.HitBounce[4], 3);
    run.frames(3);
    s.BallBody.setLinearVelocity(0, 0);  // keep the point alive
    double peak = 0, hop = 0;
    for (int i = 0; i < 30; ++i) {
        run.frame();
        peak = std::max(peak, s.Top.Sprite->xScale);
        hop = std::max(hop, s.HitBounce[3]);
    }
    EXPECT_GE(peak, 0.6 - 1e-9);
    EXPECT_LE(peak, 0.7 + 1e-9);
    EXPECT_EQ(s.Top.Sprite->xScale, 0.5);
    EXPECT_EQ(s.Top.Shadow->xScale, 0.5);  // the shadow keeps its scale
    EXPECT_EQ(hop, 24);
    EXPECT_NEAR(s.CourtGroup->xScale, 0.65, 1e-9);
    EXPECT_NEAR(s.CourtGroup->x, 56, 1e-9);
    EXPECT_NEAR(s.CourtGroup->y, 84, 1e-9);
    EXPECT_NEAR(s.CourtGroup->rotation, 3 * dirX, 1e-9);
}

TEST(OpponentReturn, HardAndFireReturnsAndAContactWithoutTheRight) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    auto contactAt = [&](double rally) {
        s.RallySpeed = rally;
        s.Top.Opponent.obj->fields["AllowHit"] = 1;
        match::OnOpponentContact(s);
        run.frames(3);
        const eng::Point v = run.ballVelocity();
        return std::hypot(v.x, v.y);
    };
    // The capped soft shot doubles its cut into the next return; the wall re-launch takes it once.
    s.Top.opHitHard = true;
    s.Bottom.SoftShotCut = 250;
    EXPECT_NEAR(contactAt(700), 700 + 50 + 500, 1e-3);
    EXPECT_NEAR(std::hypot(s.ShotVX, s.ShotVY), 700 + 250, 1e-3);
    run.frames(20);  // past the run animation's reset
    EXPECT_FALSE(s.Top.opHitHard);
    // A fire ball leaves at 1400 whatever the rally, keeps opHitHard and oppdir, and no swing plays.
    court::SetBallType(s, 1);
    s.Top.opHitHard = true;
    s.Top.oppdir = 1;
    s.Top.Sprite->setSequence("idle");
    EXPECT_NEAR(contactAt(520), 1400, 1e-3);
    EXPECT_NEAR(s.RallySpeed, 530, 1e-9);  // still grows by 5 x difficulty
    EXPECT_TRUE(s.Top.opHitHard);
    EXPECT_EQ(s.Top.Sprite->sequence(), "idle");
    s.BallBody.setLinearVelocity(0, 0);
    run.frames(20);
    EXPECT_EQ(s.Top.oppdir, 1);
    // Without the right to hit, a contact only pauses the curve steering: the ball flies on.
    s.Top.Opponent.obj->fields["AllowHit"] = 0;
    s.Ball->x = 250;
    s.BallBody.setLinearVelocity(100, -300);
    run.frame();
    match::OnOpponentContact(s);
    EXPECT_FALSE(s.CurveOn);
    EXPECT_EQ(s.CurveDir, -1);
    run.frames(3);
    EXPECT_TRUE(s.CurveOn);
    EXPECT_NEAR(run.ballVelocity().y, -300, 1e-3);
}

// Where the return goes: the override rules by the players' and the ball's places and the rally.
TEST(OpponentAim, OverridesPickTheirPointsInOrder) {
    struct Case {
        double playerX, oppX, ballX, rally;
        std::vector<int> points;
    } cases[] = {
        {200, 100, 100, 700, {3, 4, 5, 8, 9, 10, 11}},  // player right, computer left of middle
        {100, 200, 200, 700, {1, 2, 3, 4, 7, 8, 9}},    // the mirror case
        {100, 300, 30, 700, {6, 7, 8, 9, 10, 11}},      // ball near the left wall, player left
        {200, 300, 300, 700, {1, 2, 3, 4, 5}},          // ball near the right wall, player right
        {100, 300, 300, 700, {7, 8}},
        {200, 100, 30, 550, {5, 6, 7}},                 // a slow rally overrides everything
    };
    constexpr double kSpots[12][2] = {{0, 0},    {-20, 280}, {-20, 330}, {-20, 380}, {20, 440},  {80, 440},
                                      {160, 440}, {240, 440}, {300, 440}, {340, 280}, {340, 330}, {340, 380}};
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    for (const auto& c : cases) {
        for (int draw = 0; draw < 12; ++draw) {
            s.Bottom.Sprite->x = c.playerX;
            s.Top.Sprite->x = s.Top.Opponent.obj->x = c.oppX;
            s.Top.Opponent.obj->y = 80;
            s.Ball->x = c.ballX;
            s.Ball->y = 110;
            s.RallySpeed = c.rally;
            s.Top.Opponent.obj->fields["AllowHit"] = 1;
            match::OnOpponentContact(s);
            run.frames(2);
            const eng::Point v = run.ballVelocity();
            const double shot = std::atan2(v.y, v.x) * 180 / M_PI;
            bool matched = false;
            for (int p : c.points) {
                const int aim = court::AngleBetween(c.oppX, 80, kSpots[p][0], kSpots[p][1]) - 90;
                double diff = std::fmod(std::abs(shot - (aim - 90)), 360.0);
                matched = matched || std::min(diff, 360 - diff) < 0.01;
            }
            EXPECT_TRUE(matched) << "case ball x " << c.ballX << " rally " << c.rally << " shot " << shot;
        }
    }
}
