// The coin tally: credited and saved at build, counted up on screen, with the match's outcome.
#include "frontend/results_outcome.h"
#include "shell/build_settings.h"
#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

// The award is (game bonus + points + match bonus) x multiplier, where the multiplier is the
// difficulty less one. The match won in three gives (10 + 5 + 30) x 2 = 90, and the tournament
// final gives (10 + 4 + 200) x 2 = 428. Difficulty 1 multiplies by 0, so even a won game pays
// nothing.
TEST(ResultsTally, AwardCreditedAtBuildAndCountedUp) {
    struct Case {
        const char* what;
        Games games;
        json box;
        int award;
        double perCoinMs;
        std::string matchLine;  // "" when hidden
        int multiplier;
    } cases[] = {
        {"lost game, no points, match on", {0, 1, false}, {{"GameScore", 0}}, 0, 0, "", 1},
        {"game won to love at difficulty 2", {1, 0, true}, {}, 14, 50, "", 1},
        {"game won to love at difficulty 3", {1, 0, true}, {{"Difficulty", 3}}, 28, 50, "", 2},
        {"game won to love at difficulty 1 pays nothing", {1, 0, true}, {{"Difficulty", 1}}, 0, 0, "", 0},
        {"match won in three",
         {3, 1, true},
         {{"Roundtime", 3}, {"GameScore", 5}, {"Difficulty", 3}},
         90,
         50,
         "MATCH WINNER 30 x",
         2},
        {"match lost", {0, 2, false}, {{"GameScore", 2}}, 2, 50, "MATCH LOST 0 x", 1},
        {"won tournament final",
         {2, 0, true},
         {{"GameType", "Tournament"}, {"Tournament", 5}, {"Difficulty", 3}},
         428,
         10,
         "SKELVANE CHAMPION 200 x",
         2},
        {"damaged difficulty and points count as the defaults",
         {1, 0, true},
         {{"Difficulty", "hard"}, {"GameScore", -40}},
         10,
         50,
         "",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json box = SingleMatchBox(c.box);
        // Set after the row's own values, so every row starts from the same balance and the
        // counter texts can be worked out from it.
        box["Coins"] = 1000;
        ResultsRun r(box, c.games);
        r.start();
        EXPECT_EQ(r.stored("Coins"), 1000 + c.award);  // saved before anything is counted
        // The store is already ahead of the screen here: the counter starts from the old balance
        // and catches up coin by coin.
        EXPECT_EQ(r.text("CoinCounter"), "1000");
        EXPECT_EQ(r.text("MultiplierLine"), "DIFFICULTY MULTIPLIER x " + std::to_string(c.multiplier));
        if (c.matchLine.empty())
            EXPECT_FALSE(r.shown("MatchLine"));
        else
            EXPECT_EQ(r.text("MatchLine"), c.matchLine);
        // With nothing to count there is no coin sound and no count-up, and perCoinMs is 0, so the
        // row must leave before the division below.
        if (c.award == 0) {
            r.runMs(200);
            EXPECT_TRUE(r.played(10).empty());
            EXPECT_EQ(r.text("TotalLine"), "TOTAL WON 0");
            continue;
        }
        EXPECT_EQ(r.played(10), std::vector<std::string>{"audio/coins.wav"});
        // Partway: the counter k coins up, the total line counting down from the award.
        r.runUntil(c.award * c.perCoinMs / 2);
        const int k = static_cast<int>((r.engine->clock.now() - r.buildMs) / c.perCoinMs + 1e-6);
        // The halfway checks only mean something while coins are still being counted, so the test
        // stops here if the count-up is already over.
        ASSERT_LT(k, c.award);
        EXPECT_EQ(r.text("CoinCounter"), std::to_string(1000 + k));
        EXPECT_EQ(r.text("TotalLine"), "TOTAL WON " + std::to_string(c.award - k));
        EXPECT_FALSE(r.stopped(10));
        r.runUntil(c.award * c.perCoinMs + 1);
        EXPECT_EQ(r.text("CoinCounter"), std::to_string(1000 + c.award));
        // Once the counting ends the total line goes back from its countdown to the full award.
        EXPECT_EQ(r.text("TotalLine"), "TOTAL WON " + std::to_string(c.award));
        EXPECT_TRUE(r.stopped(10));
    }
}

// At 50 ms a coin, 150 coins take 7.5 seconds. From 151 on the spacing is 10 ms, which keeps the
// 428 coins of a tournament final to about 4.3 seconds instead of 21.
TEST(ResultsTally, CountUpSpacingChangesAbove150Coins) {
    EXPECT_EQ(frontend::CountUpDelayMs(150), 50);
    EXPECT_EQ(frontend::CountUpDelayMs(151), 10);
}

// Two visits share one save directory, so the second must start from what the first one stored.
// The first pays 10 + 4 = 14; the second adds the match bonus, 10 + 4 + 20 = 34, which makes 48.
TEST(ResultsTally, GameThenMatchWonToLoveMakes14Then48) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("skelvane_results_two_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the first run is created.
    std::ofstream(dir + "/scores.json") << SingleMatchBox().dump();
    {
        ResultsRun first({}, {1, 0, true}, {}, 5, dir);
        first.start();
        first.runUntil(800);
        EXPECT_EQ(first.text("CoinCounter"), "14");
        first.pressContinue();
        first.runMs(100);
        EXPECT_EQ(first.scenes(), (std::vector<std::string>{"continue", "game"}));
        // Written out explicitly before the block ends, as the second run has only the files in
        // the directory to go on.
        first.engine->store->saveAll();
    }
    {
        ResultsRun second({}, {2, 0, true}, {}, 5, dir);
        second.start();
        second.runUntil(34 * 50 + 1);
        EXPECT_EQ(second.text("CoinCounter"), "48");
        EXPECT_EQ(second.stored("Coins"), 48);
        // Only the finished match counts; the single game won on the first visit must not have
        // raised this.
        EXPECT_EQ(second.stored("MatchesWon"), 1);
    }
    std::filesystem::remove_all(dir);
}

// The match count decides the milestones, and every one reached is reported again, not just the
// newest: going from 49 to 50 gives 5, 10, 20 and 50. The lists are compared whole, so their order
// matters too.
TEST(ResultsTally, WonMatchCountsAndUnlocksAchievements) {
    struct Case {
        json box;
        double matchesWonBefore;
        std::vector<std::string> achievements;
    } cases[] = {
        {{}, 0, {game::settings::AchSingleMatchWon, game::settings::AchMatchWon}},
        {{{"Difficulty", 3}},
         4,
         {game::settings::AchSingleMatchWon, game::settings::AchMatchWon, game::settings::AchHardMatchWon,
          game::settings::AchMatchesWon5}},
        {{{"GameType", "Tournament"}, {"Tournament", 5}},
         49,
         {game::settings::AchTournamentWon, game::settings::AchMatchWon, game::settings::AchMatchesWon5,
          game::settings::AchMatchesWon10, game::settings::AchMatchesWon20, game::settings::AchMatchesWon50}},
    };
    for (const auto& c : cases) {
        json box = SingleMatchBox(c.box);
        box["MatchesWon"] = c.matchesWonBefore;
        ResultsRun r(box, {2, 1, true});
        // Connected before the start, because the achievements are reported while the results
        // scene is being built.
        r.connect();
        r.start();
        EXPECT_EQ(r.stored("MatchesWon"), c.matchesWonBefore + 1);
        EXPECT_EQ(r.achievements(), c.achievements);
    }
    // A lost match has its own, and nothing is unlocked without a connection.
    ResultsRun lost(SingleMatchBox(), {0, 2, false});
    lost.connect();
    lost.start();
    EXPECT_EQ(lost.achievements(), std::vector<std::string>{game::settings::AchMatchLost});
    ResultsRun offline(SingleMatchBox(), {2, 0, true});
    offline.start();
    EXPECT_TRUE(offline.achievements().empty());
}

TEST(ResultsTally, DamagedRoundtimeDecidesAsTheMatchSceneDoes) {
    // Roundtime 7 counts as 2: two games won is the end of the match, never an eighth game.
    ResultsRun r(SingleMatchBox({{"Roundtime", 7}}), {2, 0, true});
    r.start();
    // The match bonus is 10 for each round of the corrected Roundtime, so 20 here and not 70.
    EXPECT_EQ(r.text("MatchLine"), "MATCH WINNER 20 x");
    EXPECT_EQ(r.stored("Coins"), 10 + 4 + 20);
    r.runMs(2000);
    r.pressContinue();
    r.runMs(100);
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"continue", "menu"}));
}

}  // namespace

namespace {

// The values are of the wrong type, far too large, or out of range. Each must fall back by itself
// without spoiling the others, and the scene must still build and run.
TEST(ResultsTally, DamagedStoreValuesReadAsTheirDefaults) {
    using namespace resultstest;
    const json box = SingleMatchBox({{"Coins", "lots"},
                                     {"Court", 1e300},
                                     {"GameScore", 1e12},
                                     {"Language", -3},
                                     {"CharacterPlay", 99},
                                     {"opCharacter", "x"},
                                     {"StartPres", -1e300},
                                     {"MatchesWon", "many"}});
    ResultsRun r(box, {2, 0, true});
    r.start();
    // The award of 30 coins counts up in 1500 ms, so this runs through the whole tally with the
    // damaged values in place.
    r.runMs(2000);
    EXPECT_EQ(r.stored("Coins"), 10 + 0 + 20);  // no balance, no points: the game and match bonus
    // The unreadable count is taken as 0 and then raised by this win.
    EXPECT_EQ(r.stored("MatchesWon"), 1);
    EXPECT_EQ(r.text("GameLine"), "GAME WON 10 x");
    // CharacterPlay 99 has no character to match and falls back to the first. The cast is
    // unchecked, so "Player" has to remain a Sprite for this line to be valid.
    EXPECT_EQ(static_cast<eng::Sprite*>(r.find("Player"))->sheet.path, "images/player1.png");
}

}  // namespace
