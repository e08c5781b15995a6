// Scoring a whole game on the court, hosted by the single-player match: the counts, the cells, the
// pop-up and the umpire's calls in order, deuce and advantage, match points.
#include "court/scoreboard.h"
#include "court/tennis_count.h"
#include "shell/roster.h"
#include "tests/match/test_scoring_points.h"

namespace {

std::string cell(const std::shared_ptr<eng::Sprite>& sp) { return sp->sequence(); }
// The player's cells bottom up, then the computer's bottom up.
std::string cells(match::MatchState& s) {
    return cell(s.PlayerPointDigits[2]) + cell(s.PlayerPointDigits[1]) + ":" + cell(s.OppPointDigits[1]) +
           cell(s.OppPointDigits[2]);
}
std::vector<std::string> shownPopup(match::MatchState& s) {
    std::vector<std::string> out;
    for (const auto& c : s.ScorePopup->children())
        if (c->isVisible) out.push_back(c->name);
    return out;
}

// The third game, one game short of the match each (Roundtime 2, 1 : 1).
void oneGameShortEach(game::Game& g) {
    g.Round = 3;
    g.PlayerOne = 1;
    g.PlayerTwo = 1;
}

}  // namespace

class LoveGame : public ::testing::TestWithParam<bool> {};

TEST_P(LoveGame, PlayerWinsToLoveWithEveryCallInOrder) {
    matchtest::MatchRun run(GetParam());
    playPoints(run, "PPPP");
    auto& s = run.s();
    EXPECT_TRUE(s.GameDecided);
    EXPECT_EQ(cells(s), "40:00");  // the winner's cells keep "40"
    EXPECT_TRUE(shownPopup(s).empty());
    EXPECT_EQ(run.game.PlayerOne, 1);
    EXPECT_EQ(run.game.PlayerTwo, 0);
    EXPECT_TRUE(run.game.Won);
    // Four points won: the live modifier rises by 0.05 each, the easing falls by 0.1 each, exactly.
    EXPECT_EQ(matchtest::stored(run, "DifficultyMod"), 0.2);
    EXPECT_EQ(matchtest::stored(run, "GameNo"), 0.6);
    matchtest::runToContinue(run);
    EXPECT_EQ(umpireCalls(run), (std::vector<std::string>{"audio/score1.mp3", "audio/score0.mp3", "audio/score2.mp3",
                                       "audio/score0.mp3", "audio/score3.mp3", "audio/score0.mp3",
                                       "audio/gamep1.mp3"}));
    EXPECT_EQ(run.engine.scenes->currentName(), "continue");
    EXPECT_EQ(matchtest::stored(run, "GameScore"), 4);
    EXPECT_EQ(run.game.Round, 2);  // the match goes on
}

INSTANTIATE_TEST_SUITE_P(BothControls, LoveGame, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "ContactHit" : "ReleaseSwing"; });

TEST(Scoring, DeuceAdvantageAndBackUntilTwoClearPoints) {
    matchtest::MatchRun run(false);
    auto& s = run.s();
    playPoints(run, "PPPOO");
    EXPECT_FALSE(s.DeucePhase);
    EXPECT_EQ(cells(s), "40:30");
    playPoints(run, "O");
    EXPECT_TRUE(s.DeucePhase);
    EXPECT_EQ(cells(s), "40:40");
    EXPECT_EQ(shownPopup(s), (std::vector<std::string>{"scored.png"}));
    playPoints(run, "P");
    EXPECT_EQ(cells(s), "nila:40");
    EXPECT_EQ(shownPopup(s), (std::vector<std::string>{"scorea.png"}));
    playPoints(run, "OO");
    EXPECT_EQ(cells(s), "40:anil");
    EXPECT_EQ(shownPopup(s), (std::vector<std::string>{"scoreba.png"}));
    EXPECT_FALSE(s.GameDecided);
    playPoints(run, "O");
    EXPECT_TRUE(s.GameDecided);
    EXPECT_EQ(cells(s), "40:anil");  // a game won from advantage leaves the advantage shown
    EXPECT_EQ(run.game.PlayerTwo, 1);
    EXPECT_FALSE(run.game.Won);
    matchtest::runToContinue(run);
    EXPECT_EQ(umpireCalls(run), (std::vector<std::string>{"audio/score1.mp3", "audio/score0.mp3", "audio/score2.mp3",
                                       "audio/score0.mp3", "audio/score3.mp3", "audio/score0.mp3",
                                       "audio/score3.mp3", "audio/score1.mp3", "audio/score3.mp3",
                                       "audio/score2.mp3", "audio/duce.mp3", "audio/advantage1.mp3",
                                       "audio/duce.mp3", "audio/advantage3.mp3", "audio/gamep3.mp3"}));
    // Every point the player won counts, also those of a lost deuce game.
    EXPECT_EQ(matchtest::stored(run, "GameScore"), 4);
}

TEST(Scoring, MatchPointCallsAndTheMatchCall) {
    // 40 is match point for either side.
    matchtest::MatchRun run(false, oneGameShortEach);
    auto& s = run.s();
    EXPECT_EQ(s.GameDigits[1]->sequence(), "1");
    EXPECT_EQ(s.GameDigits[3]->sequence(), "1");
    playPoints(run, "PPP");
    EXPECT_EQ(shownPopup(s), (std::vector<std::string>{"scorem.png"}));
    // 40-15 to 40-30: the pop-up shows the score, the call stays the player's match point.
    playPoints(run, "OO");
    EXPECT_EQ(shownPopup(s), (std::vector<std::string>{"score-.png", "scoreb2.png", "score3.png"}));
    playPoints(run, "O");  // deuce
    playPoints(run, "O");  // the computer's advantage is its match point
    EXPECT_EQ(shownPopup(s), (std::vector<std::string>{"scorebm.png"}));
    playPoints(run, "PPP");
    EXPECT_EQ(run.game.PlayerOne, 2);
    matchtest::runToContinue(run);
    EXPECT_EQ(umpireCalls(run), (std::vector<std::string>{"audio/score1.mp3", "audio/score0.mp3", "audio/score2.mp3",
                                       "audio/score0.mp3", "audio/matchp1.mp3", "audio/matchp1.mp3",
                                       "audio/matchp1.mp3", "audio/duce.mp3", "audio/matchp3.mp3",
                                       "audio/duce.mp3", "audio/matchp1.mp3", "audio/match1.mp3"}));
    EXPECT_EQ(run.game.Round, 3);  // a match that ends leaves Round as it was
}

// When each call comes after its point, and which half of the court lights up.
TEST(Scoring, CallsComeOnTimeAndTheWinnersHalfFlashes) {
    matchtest::MatchRun run(false, oneGameShortEach);
    auto& s = run.s();
    struct Case {
        char winner;
        std::vector<std::string> calls;
        std::vector<double> after;  // ms after the point
    } cases[] = {
        {'O', {"audio/score0.mp3", "audio/score1.mp3"}, {500, 1300}},  // 0-15: both halves of the call
        {'P', {"audio/score1.mp3", "audio/score4.mp3"}, {500, 1300}},  // 15-15: the level call second
        {'P', {"audio/score2.mp3", "audio/score1.mp3"}, {500, 1300}},
        {'P', {"audio/matchp1.mp3"}, {100}},                           // 40-15, one game short
        {'P', {"audio/match1.mp3"}, {500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.winner) + " " + c.calls[0]);
        ASSERT_TRUE(matchtest::waitLive(run));
        run.clearEvents();
        matchtest::endPoint(run, c.winner == 'P' ? 1 : 2);
        ASSERT_EQ(run.named("match.point").size(), 1u);
        const double t0 = run.named("match.point")[0]["t"];
        run.runTo(t0 - run.buildMs + 267);
        const int lit = c.winner == 'P' ? 1 : 2;
        EXPECT_NEAR(s.HalfFlash[lit]->alpha, 0.5, 1e-9);
        EXPECT_EQ(s.HalfFlash[3 - lit]->alpha, 0);
        run.runTo(t0 - run.buildMs + 1400);
        const auto got = run.sounds(3);
        ASSERT_EQ(got.size(), c.calls.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]["file"], c.calls[i]);
            EXPECT_NEAR(got[i]["t"].get<double>() - t0, c.after[i], eng::kFrameMs + 0.5);
        }
    }
}

TEST(Scoring, SoundOffSchedulesNoCallsButScoresTheSame) {
    matchtest::MatchRun run(true, [](game::Game& g) { g.scores().store("SoundOn", false); });
    playPoints(run, "POPP");
    EXPECT_EQ(cells(run.s()), "40:15");
    run.frames(62);  // the pop-up has spun in
    EXPECT_EQ(run.s().ScorePopup->alpha, 1);
    run.frames(140);
    EXPECT_TRUE(run.sounds(3).empty());
}
