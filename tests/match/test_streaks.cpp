// The streaks of matches won and lost, and the banner at the third in a row.
#include "match/streak_banner.h"
#include "shell/translations.h"
#include "tests/match/test_scoring_points.h"


// The streaks at a match end, for a match decided before and in the deuce phase.
TEST(Streaks, ThirdInARowShowsTheBannerAtItsDifficultyOnly) {
    struct Case {
        double moveUp, moveDown, difficulty;
        const char* points;  // the deciding game, Roundtime 1
        double wantUp, wantDown;
        bool banner;
    } cases[] = {
        {2, 1, 2, "PPPP", 0, 1, true},         // third win at difficulty 2: banner, only MoveUp reset
        {2, 1, 3, "PPPP", 3, 0, false},        // at difficulty 3 it keeps counting
        {0, 2, 3, "OOOO", 0, 0, true},         // third loss at difficulty 3
        {4, 2, 2, "OOOO", 0, 3, false},        // a loss at difficulty 2 counts on, MoveUp reset
        {2, 0, 2, "PPPOOOPP", 0, 0, true},     // a match won from advantage counts as well
        {1, 1, 2, "OOOPPPOO", 0, 2, false},
    };
    for (const auto& c : cases) {
        matchtest::MatchRun run(false, [&](game::Game& g) {
            auto& box = g.scores();
            box.store("Roundtime", 1.0);
            box.store("MoveUp", c.moveUp);
            box.store("MoveDown", c.moveDown);
            box.store("Difficulty", c.difficulty);
        });
        playPoints(run, c.points);
        SCOPED_TRACE(c.points);
        EXPECT_EQ(matchtest::stored(run, "MoveUp"), c.wantUp);
        EXPECT_EQ(matchtest::stored(run, "MoveDown"), c.wantDown);
        EXPECT_EQ(!run.s().BannerText->text().empty(), c.banner);
        // The leave waits for the banner: 3000 ms instead of 1200 ms, then 1500 ms.
        const double decided = run.engine.clock.now();
        matchtest::runToContinue(run, 8000);
        double ended = 0;
        for (const auto& e : run.named("match.end")) ended = e["t"];
        EXPECT_NEAR(ended - decided, c.banner ? 3000 : 1200, 40);
    }
}

TEST(Streaks, BannerSlidesInWithTheTranslatedText) {
    matchtest::MatchRun run(false, [](game::Game& g) {
        g.scores().store("Roundtime", 1.0);
        g.scores().store("MoveUp", 2.0);
    });
    playPoints(run, "PPPP");
    run.frames(70);
    auto& s = run.s();
    EXPECT_EQ(s.BannerText->text(), game::GetTranslation("EN", "Wow"));
    EXPECT_NEAR(s.BannerText->x, 160, 0.5);
    EXPECT_NEAR(s.BannerBar->x, 160, 0.5);
}
