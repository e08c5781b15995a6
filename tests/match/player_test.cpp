// The player's control: the swing by lifting, the late hit, the contact hit, the shot's speeds,
// and the bodies that keep the player in the bottom half.
#include <cmath>

#include "match/ball.h"
#include "match/player.h"
#include "match_fixture.h"

using matchtest::MatchRun;

namespace {

// Play is on; the ball rests inside the racket zone just before the player (at 160, 420).
void ballInReach(MatchRun& run, double y = 380) {
    run.runToPlay();
    run.placeBall(160, y);
    run.frames(2);
}

// A tap that leaves the finger still: a lift with `Finger` at rest.
void tap(MatchRun& run, double x = 160, double y = 400) {
    run.touch(eng::TouchPhase::Began, x, y);
    run.touch(eng::TouchPhase::Ended, x, y);
}

}  // namespace

TEST(ReleaseSwing, StillLiftWithTheBallInReachSendsItStraightUpAtRallySpeed) {
    MatchRun run(false);
    ballInReach(run);
    auto& s = run.s();
    ASSERT_TRUE(s.BallInReach);
    run.clearEvents();
    tap(run);
    EXPECT_EQ(s.RacketZone.obj->fields["AllowHit"], 0);
    EXPECT_EQ(s.Opponent.obj->fields["AllowHit"], 1);
    EXPECT_TRUE(s.SwingLock);
    EXPECT_EQ(s.PlayerSprite->sequence(), "lefthit");
    run.frames(3);  // the launch comes 30 ms after the hit
    EXPECT_NEAR(run.ballVelocity().x, 0, 1e-3);
    EXPECT_NEAR(run.ballVelocity().y, -500, 1e-3);
    EXPECT_EQ(s.RallySpeed, 510);  // 500, then 5 × `Difficulty` 2
    EXPECT_NEAR(s.ShotVY, -500, 1e-9);
    // Voice on 6 at 0.9, a ball sound on 7, one buzz of 20 ms.
    EXPECT_EQ(run.sounds(6).size(), 1u);
    EXPECT_EQ(run.sounds(7).size(), 1u);
    ASSERT_EQ(run.named("vibrate").size(), 1u);
    EXPECT_EQ(run.named("vibrate")[0]["ms"], 20);
    run.runTo(4600 + 400);
    EXPECT_FALSE(s.SwingLock);
    EXPECT_EQ(s.PlayerSprite->sequence(), "idle");
}

TEST(ReleaseSwing, HeightLimitBehindThePlayerDependsOnDifficulty) {
    struct Case {
        double difficulty, behind;
        bool connects;
    } cases[] = {{2, 59, true}, {2, 60, false}, {3, 49, true}, {3, 50, false}};
    for (const auto& c : cases) {
        MatchRun run(false, [&](game::Game& g) { g.scores().store("Difficulty", c.difficulty); });
        run.runToPlay();
        auto& s = run.s();
        run.placeBall(160, s.PlayerSprite->y + c.behind);
        run.frames(2);
        run.clearEvents();
        tap(run);
        EXPECT_EQ(s.RacketZone.obj->fields["AllowHit"] == 0, c.connects) << c.difficulty << " " << c.behind;
        // A miss only grunts on channel 6; nothing goes to channel 7.
        EXPECT_EQ(run.sounds(7).size(), c.connects ? 1u : 0u);
        EXPECT_EQ(run.sounds(6).size(), 1u);
    }
}

TEST(ReleaseSwing, LateHitWindowCatchesABallArrivingWithin150Ms) {
    for (int waitFrames : {6, 10}) {  // 100 ms and about 167 ms after the lift
        MatchRun run(false);
        run.runToPlay();
        auto& s = run.s();
        run.placeBall(160, 200);
        run.frames(2);
        tap(run);
        EXPECT_FALSE(s.BallInReach);
        EXPECT_EQ(s.RacketZone.obj->fields["AllowHit"], 1);
        run.frames(waitFrames - 1);
        run.placeBall(160, 380);
        run.frames(3);
        EXPECT_TRUE(s.BallInReach);
        const bool hit = s.RacketZone.obj->fields["AllowHit"] == 0;
        EXPECT_EQ(hit, waitFrames == 6) << waitFrames;
    }
}

TEST(ReleaseSwing, NewTouchClosesTheLateWindow) {
    MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    tap(run);
    EXPECT_TRUE(s.LateHitWindow);
    run.touch(eng::TouchPhase::Began, 100, 300);
    EXPECT_FALSE(s.LateHitWindow);
}

TEST(ContactHit, TheBallIsReturnedTheMomentItTouchesTheRacketZone) {
    MatchRun run(true);
    ballInReach(run);
    auto& s = run.s();
    EXPECT_EQ(s.RacketZone.obj->fields["AllowHit"], 0);
    EXPECT_FALSE(s.SwingLock);  // the contact hit locks at the launch
    run.frames(2);
    EXPECT_TRUE(s.SwingLock);
    EXPECT_NEAR(run.ballVelocity().x, 0, 1e-3);
    EXPECT_NEAR(run.ballVelocity().y, -500, 1e-3);
    EXPECT_EQ(s.PlayerSlash->alpha, 0.5);
    // Lifting the finger swings nothing in this control type.
    run.clearEvents();
    tap(run);
    EXPECT_TRUE(run.sounds(6).empty());
}

TEST(ContactHit, ReachShrinksAtTheHigherDifficulty) {
    MatchRun two(true);
    EXPECT_EQ(std::static_pointer_cast<eng::Circle>(two.s().RacketZone.obj)->radius, 73);
    MatchRun three(true, [](game::Game& g) { g.scores().store("Difficulty", 3.0); });
    EXPECT_EQ(std::static_pointer_cast<eng::Circle>(three.s().RacketZone.obj)->radius, 68);
    MatchRun swing(false);
    EXPECT_EQ(std::static_pointer_cast<eng::Circle>(swing.s().RacketZone.obj)->radius, 90);
}

// The finger's velocity at the lift sets the power and the soft-shot cut.
TEST(ShotSpeeds, SoftShotCutAndRallySpeedFromTheFingersVelocity) {
    struct Case {
        double fingerVY;
        double cut;
        bool hard;
        double rally;  // after the hit, before the launch
    } cases[] = {{400, 0, false, 500}, {800, 200, false, 500}, {1200, 250, true, 600}};
    for (const auto& c : cases) {
        MatchRun run(false);
        ballInReach(run);
        auto& s = run.s();
        run.touch(eng::TouchPhase::Began, 160, 400);
        s.Finger.body.setLinearVelocity(0, c.fingerVY);
        run.touch(eng::TouchPhase::Ended, 160, 400);
        EXPECT_EQ(s.SoftShotCut, c.cut) << c.fingerVY;
        EXPECT_EQ(s.opHitHard, c.hard) << c.fingerVY;
        EXPECT_EQ(s.RallySpeed, c.rally) << c.fingerVY;
        run.frames(2);
        EXPECT_NEAR(run.ballVelocity().y, -(c.rally - c.cut), 1e-2) << c.fingerVY;
    }
}

TEST(ShotSpeeds, SideGuardAndRallyCapAndReturnOfServeCut) {
    MatchRun run(false, [](game::Game& g) { g.Round = 2; });  // even game: the first hit returns a serve
    run.runToPlay();
    auto& s = run.s();
    ASSERT_TRUE(s.ReturnOfServe);
    // Player near the net (sprite y < 350) at the left side, racket tilted to send the ball left.
    s.PlayerController.obj->x = 60;
    s.PlayerController.obj->y = 340;
    s.RacketZone.obj->x = 60;
    s.RacketZone.obj->y = 340;
    run.frames(2);
    run.placeBall(30, 300);
    run.frames(2);
    s.RallySpeed = 905;
    run.touch(eng::TouchPhase::Began, 160, 400);
    match::SetTilt(s, -30);  // a shot up and to the left, (-0.5, -0.87), toward the near wall
    s.RacketZone.obj->fields["AllowHit"] = 1;
    run.touch(eng::TouchPhase::Ended, 160, 400);
    EXPECT_NEAR(s.ShotDirX, 0.1, 1e-12);  // held off the wall, not renormalised
    EXPECT_NEAR(s.ShotDirY, -std::sqrt(3) / 2, 1e-9);
    EXPECT_FALSE(s.ReturnOfServe);
    EXPECT_EQ(s.ServeReturnCut, 200);
    EXPECT_EQ(s.RallySpeed, 900);  // capped at the hit
    run.frames(2);
    const auto v = run.ballVelocity();
    EXPECT_NEAR(v.x, 700 * 0.1, 1e-2);  // 900 less the serve-return cut
    EXPECT_NEAR(v.y, -700 * std::sqrt(3) / 2, 1e-2);
    EXPECT_NEAR(s.ShotVY, 900 * s.ShotDirY, 1e-6);  // the nominal velocity keeps the cut out
    EXPECT_EQ(s.ServeReturnCut, 0);
    EXPECT_EQ(s.RallySpeed, 910);
}
