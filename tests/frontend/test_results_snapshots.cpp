// Each outcome view: what it shows (the lines, buttons and pictures of that outcome, and none of the
// others'), and a PNG of it to look at, kept in $SKELVANE_SNAPSHOT_DIR/results when that is set.
#include "tests/frontend/results_fixture.h"
#include "tests/temp_dir.h"

namespace {

using namespace resultstest;

// Each row gives the outcome, the moment to look, an optional action, and the names that must and
// must not be visible. An empty text or image means that check is skipped for the row.
TEST(ResultsSnapshots, EveryOutcomeViewShowsItsOwnParts) {
    // Private directory for this test's pictures, used when no snapshot directory is set in the
    // environment.
    const testdir::Private own("results-views");
    const auto out = testdir::snapshotDir(own.path, "results");
    struct View {
        const char* file;
        Games games;
        json box;
        double atMs;
        std::function<void(ResultsRun&)> act;
        std::vector<std::string> shown, hidden;  // object names
        std::string text, image;                 // one text and one image file it shows, when given
    } views[] = {
        {"game_on.png", {1, 0, true}, {}, 1500, {},
         {"ContinueButton", "GiftCountdown", "Player", "Opponent"}, {"MatchLine", "Cup", "KnockOutText", "UnlockButton"},
         "GAME WON 10 x", "images/EN/butcontinue.png"},
        {"match_won.png", {2, 1, true}, {{"Court", 7}}, 2500, {},
         {"MatchLine", "ContinueButton"}, {"Cup", "KnockOutText", "ReplayButton"}, "MATCH WINNER 20 x", ""},
        {"champion.png", {2, 0, true}, {{"GameType", "Tournament"}, {"Tournament", 5}, {"Difficulty", 3}}, 5000, {},
         {"Cup", "UnlockButton", "Player"}, {"Opponent", "GiftCountdown", "KnockOutText"}, "SKELVANE CHAMPION 200 x",
         "images/cup.png"},
        {"match_lost.png", {1, 2, false}, {{"Court", 11}}, 1500, {},
         {"MatchLine", "Player", "Opponent"}, {"KnockOutText", "ReplayButton", "Cup"}, "MATCH LOST 0 x", ""},
        {"knocked_out_arcade.png", {0, 2, false}, {{"GameType", "Arcade"}, {"Arcade", 4}}, 1500, {},
         {"KnockOutText", "ReplayButton"}, {"Player", "Opponent", "GiftCountdown"}, "",
         "images/EN/butcontinue4.png"},
        {"knocked_out_tournament.png", {0, 2, false}, {{"GameType", "Tournament"}, {"Tournament", 5}}, 1500, {},
         {"KnockOutText", "ReplayButton"}, {"Player", "Opponent", "GiftCountdown"}, "",
         "images/EN/butcontinue3.png"},
        {"gift_ready.png", {1, 0, true}, {{"StartPres", "none"}}, 1500, {},
         {"GiftButton"}, {"GiftCountdown", "UnlockButton"}, "", "images/butpresent.png"},
        {"offer.png", {2, 0, true}, {{"Coins", 400}}, 3500, {},
         {"UnlockButton", "GiftCountdown"}, {"GiftButton", "RevealPanel"}, "", "images/butcharacter200.png"},
        {"reveal.png", {2, 0, true}, {{"Coins", 400}}, 3000,
         [](ResultsRun& r) {
             // By 3000 ms the offer is up: 34 coins count up in 1700 ms, and 400 + 34 covers the
             // price of 200. The press opens it, and the wait lets the opening end and the panel
             // grow in.
             r.pressRightButton();
             r.runMs(2500);
         },
         {"RevealPanel", "DancerName", "RevealContinue"}, {"ContinueButton", "UnlockButton"}, "ANDRE UNLOCKED", ""},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.file);
        json box = SingleMatchBox(v.box);
        ResultsRun r(box, v.games);
        // "none" is only a marker in the table. It is swapped for an empty value before the scene
        // is built, because the scene decides at build whether the gift is ready.
        if (box["StartPres"] == "none") r.box().store("StartPres", eng::Value());
        r.start();
        // The times have to outlast the count-up where a row expects an offer. The champion wins
        // (10 + 4 + 200) x 2 = 428 coins, which at 10 ms each take 4280 ms, hence 5000 for that
        // view.
        r.runUntil(v.atMs);
        if (v.act) v.act(r);
        // Collected after the action, so the reveal row is judged by the opened panel and not by
        // the offer before it.
        const auto shown = shelltest::shownBelow(r.engine->screen.get());
        for (const auto& name : v.shown) EXPECT_TRUE(shown.has(name)) << name;
        for (const auto& name : v.hidden) EXPECT_FALSE(shown.has(name)) << name;
        if (!v.text.empty()) {
            EXPECT_TRUE(shown.showsText(v.text)) << v.text;
        }
        if (!v.image.empty()) {
            EXPECT_EQ(shown.images.count(v.image), 1u) << v.image;
        }
        // Taken last, so the picture shows the same state the checks above have just judged.
        EXPECT_TRUE(r.snapshot((out / v.file).string()));
    }
}

}  // namespace
