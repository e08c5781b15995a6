// Each outcome view rendered to a PNG (in $SKELVANE_SNAPSHOT_DIR, else the temp dir) for a look.
#include <cstdlib>

#include "tests/frontend/results_fixture.h"

namespace {

using namespace resultstest;

TEST(ResultsSnapshots, EveryOutcomeViewRenders) {
    const char* env = std::getenv("SKELVANE_SNAPSHOT_DIR");
    const std::filesystem::path out =
        env ? std::filesystem::path(env) : std::filesystem::temp_directory_path() / "skelvane_results_views";
    std::filesystem::create_directories(out);
    struct View {
        const char* file;
        Games games;
        json box;
        double atMs;
        std::function<void(ResultsRun&)> act;
    } views[] = {
        {"game_on.png", {1, 0, true}, {}, 1500, {}},
        {"match_won.png", {2, 1, true}, {{"Court", 7}}, 2500, {}},
        {"champion.png", {2, 0, true}, {{"GameType", "Tournament"}, {"Tournament", 5}, {"Difficulty", 3}}, 5000, {}},
        {"match_lost.png", {1, 2, false}, {{"Court", 11}}, 1500, {}},
        {"knocked_out_arcade.png", {0, 2, false}, {{"GameType", "Arcade"}, {"Arcade", 4}}, 1500, {}},
        {"knocked_out_tournament.png", {0, 2, false}, {{"GameType", "Tournament"}, {"Tournament", 5}}, 1500, {}},
        {"gift_ready.png", {1, 0, true}, {{"StartPres", "none"}}, 1500, {}},
        {"offer.png", {2, 0, true}, {{"Coins", 400}}, 3500, {}},
        {"reveal.png",
         {2, 0, true},
         {{"Coins", 400}},
         3000,
         [](ResultsRun& r) {
             r.pressRightButton();
             r.runMs(2500);
         }},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.file);
        json box = SingleMatchBox(v.box);
        ResultsRun r(box, v.games);
        if (box["StartPres"] == "none") r.box().store("StartPres", eng::Value());
        r.start();
        r.runUntil(v.atMs);
        if (v.act) v.act(r);
        EXPECT_TRUE(r.snapshot((out / v.file).string()));
    }
}

}  // namespace
