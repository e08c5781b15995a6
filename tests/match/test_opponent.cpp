// The computer: its speed rules, the exact steps of the adaptive values, its tracking and its serve.
#include <cmath>

#include "court/ball.h"
#include "match/opponent.h"
#include "tests/match/test_scoring_points.h"

TEST(OpponentRules, ApproachStepByBallSpeedWithExclusiveBounds) {
    const std::pair<double, double> cases[] = {{0, 5},     {500, 5},   {500.5, 4}, {550, 4},  {551, 3.5},
                                               {600, 3.5}, {650, 3},   {650.1, 2.5}, {700, 2.5}, {750, 2},
                                               {800, 1.5}, {801, 1},   {1400, 1}};
    for (auto [speed, step] : cases) EXPECT_EQ(match::ApproachStep(speed), step) << speed;
}

TEST(OpponentRules, AdaptiveValuesStepExactlyAndStayInBounds) {
    // Ten points won take the easing from 1 to exactly 0, and it never goes below.
    double g = 1;
    for (int i = 0; i < 10; ++i) g = match::StepGameNo(g);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(match::StepGameNo(0), 0);
    EXPECT_EQ(match::StepGameNo(0.05), 0);
    // The live modifier climbs to exactly 0.5 and stops; falls to exactly 0 and stops.
    double m = 0;
    for (int i = 0; i < 15; ++i) m = match::StepLiveMod(m, true);
    EXPECT_EQ(m, 0.5);
    for (int i = 0; i < 15; ++i) m = match::StepLiveMod(m, false);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(match::StepLiveMod(0.48, true), 0.5);   // off the grid: held at the bound
    EXPECT_EQ(match::StepLiveMod(0.7, true), 0.7);    // above the bound: the player's points no longer raise it
    EXPECT_EQ(match::StepLiveMod(0.7, false), 0.65);
    EXPECT_EQ(match::StepLiveMod(0.2, true), 0.25);
    EXPECT_EQ(match::StepLiveMod(std::nan(""), true), 0);
}

TEST(OpponentRules, SpeedByDifficultyEasingAndControlType) {
    struct Case {
        bool contact;
        double difficulty, gameNo, liveMod, speed;
    } cases[] = {
        {false, 2, 1, 0, 2.6},  {true, 2, 1, 0, 2.7},      {false, 2, 0.1, 0.2, 3.7}, {false, 2, 0, 0.2, 3.9},
        {true, 2, 0, 0.1, 3.8}, {false, 3, 1, 0.5, 4.65},  {true, 3, 0.4, 0, 4.2},
    };
    for (const auto& c : cases) {
        matchtest::MatchRun run(c.contact, [&](game::Game& g) { g.scores().store("Difficulty", c.difficulty); });
        auto& s = run.s();
        s.GameNo = c.gameNo;
        s.LiveMod = c.liveMod;
        EXPECT_NEAR(match::OppSpeed(s), c.speed, 1e-12) << c.contact << " " << c.difficulty << " " << c.gameNo;
    }
}

TEST(OpponentRules, LiveModStartsFromTheModeAndRound) {
    struct Case {
        const char* type;
        double round;
        double liveMod;
        const char* key;
    } cases[] = {{"Single", 1, 0.2, "DifficultyMod"},  {"Arcade", 1, 0.5, "OtherMod"},
                 {"Tournament", 1, 0.2, "OtherMod"},   {"Arcade", 2, 0.35, "OtherMod"},
                 {"Tournament", 3, 0.35, "OtherMod"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " round " + std::to_string(c.round));
        matchtest::MatchRun run(false, [&](game::Game& g) {
            auto& box = g.scores();
            box.store("GameType", std::string(c.type));
            box.store("DifficultyMod", 0.2);
            box.store("OtherMod", 0.35);
            box.store("Arcade", 6.0);
            box.store("Tournament", 3.0);
            box.store("Tournament3", std::string("1,2,3,4"));
            g.Round = c.round;
        });
        EXPECT_NEAR(run.s().LiveMod, c.liveMod, 1e-12);
        // A point the computer wins lowers it by 0.05 and stores it under the mode's key.
        matchtest::playPoints(run, "O");
        EXPECT_NEAR(matchtest::stored(run, c.key), c.liveMod - 0.05, 1e-12);
    }
}

TEST(OpponentTracking, RunsTowardTheBallAndAdvancesByItsSpeed) {
    matchtest::MatchRun run(false);
    run.runToPlay();
    auto& s = run.s();
    // A slow ball coming up at x 100 with no sideways speed: "leftrun", sideways steps of 2 x 2.6.
    s.Top.Opponent.obj->x = 160;
    s.Top.Opponent.obj->y = 60;
    s.Ball->x = 100;
    s.Ball->y = 300;
    s.BallBody.setLinearVelocity(0, -400);
    run.frame();
    run.frame();
    EXPECT_EQ(s.Top.Sprite->sequence(), "leftrun");
    EXPECT_EQ(s.Top.oppdir, -1);
    EXPECT_NEAR(s.Top.Opponent.obj->x, 160 - 2 * 2 * 2.6, 1e-9);
    EXPECT_NEAR(s.Top.Opponent.obj->y, 60 + 2 * 1.5, 1e-9);
    EXPECT_LT(s.Top.Sprite->rotation, 0);  // leans into the run
    // Within 4 points of the ball it holds its x; a fast ball (above 650) stops the advance.
    s.Top.Opponent.obj->x = s.Ball->x + 3;
    const double y = s.Top.Opponent.obj->y;
    s.BallBody.setLinearVelocity(-10, -700);
    run.frame();
    EXPECT_EQ(s.Top.oppdir, 1);
    EXPECT_EQ(s.Top.Sprite->sequence(), "rightrun");
    EXPECT_NEAR(s.Top.Opponent.obj->x, s.Ball->x + 3, 1.0);
    EXPECT_EQ(s.Top.Opponent.obj->y, y);
}

class OpponentServe : public ::testing::TestWithParam<bool> {};

TEST_P(OpponentServe, EvenGameServeWalksIntoTheBallAndAimsAtTheBaselineMiddle) {
    matchtest::MatchRun run(GetParam(), [](game::Game& g) { g.Round = 2; });
    auto& s = run.s();
    while (run.named("match.oppshot").empty() && run.engine.clock.now() < run.buildMs + 12000) run.frame();
    ASSERT_EQ(run.named("match.oppshot").size(), 1u);
    EXPECT_FALSE(s.OppWalkToServe);
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 1);
    EXPECT_EQ(s.Top.Opponent.obj->fields["AllowHit"], 0);
    EXPECT_EQ(run.sounds(7).size(), 1u);
    EXPECT_EQ(run.sounds(6).size(), 1u);
    run.frames(3);  // the launch comes 30 ms after the contact
    const eng::Point v = run.ballVelocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 550, 1e-3);  // rally 500 + the bonus of difficulty 2
    EXPECT_NEAR(s.RallySpeed, 510, 1e-9);
    // Aimed at one of the baseline points 5 to 7, whatever the other rules chose.
    const double t = (440 - s.Ball->y) / v.y;
    const double x = s.Ball->x + v.x * t;
    EXPECT_GT(x, 80 - 3);
    EXPECT_LT(x, 240 + 3);
    EXPECT_EQ(s.Top.Sprite->sequence(), v.x < 0 ? "lefthit" : "righthit");
    EXPECT_EQ(s.Top.Slash->alpha, 0.5);
    // The run animation is chosen afresh 300 ms after the launch (the contact hit would have
    // returned the ball by then).
    if (GetParam()) return;
    s.Top.oppdir = 1;
    const double launched = run.engine.clock.now() - 2 * eng::kFrameMs;
    while (s.Top.oppdir != 0 && run.engine.clock.now() < launched + 400) run.frame();
    EXPECT_EQ(s.Top.oppdir, 0);
    EXPECT_NEAR(run.engine.clock.now() - launched, 300, 20);
}

INSTANTIATE_TEST_SUITE_P(BothControls, OpponentServe, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "ContactHit" : "ReleaseSwing"; });
