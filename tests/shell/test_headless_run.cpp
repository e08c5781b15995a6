// Whole runs of the skelvane binary, headless: start-up, the splash and the more-games page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/shell/shell_fixture.h"

namespace {

// Results of one finished process. The exit code starts at -1 so that an unset one cannot pass for
// success, and the trace is held in memory because the run's directory is deleted.
struct Run {
    int rc = -1;
    std::vector<nlohmann::json> trace;
    std::string dir;

    std::vector<nlohmann::json> of(const std::string& ev) const { return shelltest::eventsOf(trace, ev); }
    std::vector<std::string> scenes() const { return shelltest::sceneNames(trace); }
};

Run runGame(const std::string& script, const std::string& extraArgs = "", const std::string& dir = "") {
    Run r;
    r.dir = dir.empty() ? shelltest::freshDir("bin") : dir;
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the binary reads it.
    std::ofstream(r.dir + "/script.txt") << script;
    // SDL's dummy drivers let the binary run without a display or a sound device. The variables
    // set in front of the command need a POSIX shell.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + SKELVANE_BIN +
                            " --headless --seed 42 --data-dir " + r.dir + "/data --trace " + r.dir +
                            "/trace.jsonl --script " + r.dir + "/script.txt " + extraArgs + " 2>" + r.dir +
                            "/stderr.txt";
    // On POSIX systems this is a wait status and not the plain exit code: an exit with 1 arrives
    // as 256. Zero still means success.
    r.rc = std::system(cmd.c_str());
    std::ifstream in(r.dir + "/trace.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) r.trace.push_back(nlohmann::json::parse(line));
    // The error output has to be read before the directory is removed. ADD_FAILURE does not stop
    // the run, so callers assert on rc themselves.
    if (r.rc != 0) {
        std::ifstream err(r.dir + "/stderr.txt");
        std::stringstream ss;
        ss << err.rdbuf();
        ADD_FAILURE() << "skelvane exited with " << r.rc << ":\n" << ss.str();
    }
    std::error_code ec;
    // With an error code passed in, a failed clean-up does not throw and the result is still
    // returned.
    std::filesystem::remove_all(r.dir, ec);
    return r;
}

}  // namespace

TEST(HeadlessRun, FirstLaunchSavesTheDefaultsOnceThenSplashThenMenu) {
    // Script lines start with a time in milliseconds. The back press at 3950 falls just before the
    // splash ends, and the menu must still arrive at about 4000.
    const auto r = runGame(
        "300 key down back\n300 key up back\n"
        "600 key down menu\n600 key up menu\n"
        "900 key down volumeUp\n900 key down volumeDown\n"
        "3950 key down back\n"
        "4500 quit\n");
    ASSERT_EQ(r.rc, 0);
    // Start-up's save: once, before the first frame, holding every default.
    std::vector<nlohmann::json> startSaves;
    for (const auto& s : r.of("save"))
        if (s["t"].get<double>() < 1) startSaves.push_back(s);
    ASSERT_EQ(startSaves.size(), 1u);
    const auto& data = startSaves[0]["data"];
    EXPECT_EQ(data.size(), 48u);
    EXPECT_EQ(data["ControlType"], "");
    EXPECT_EQ(data["Character2"], true);
    EXPECT_EQ(data["Character3"], false);
    EXPECT_EQ(data["Roundtime"], 2);
    EXPECT_EQ(data["ShowAds"], true);

    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"loader", "menu"}));
    EXPECT_NEAR(r.of("scene")[1]["t"].get<double>(), 4000, 20);

    // Later events for a key replace earlier ones, so the map holds its last result. at() throws
    // for a key that was not traced, which fails the test.
    std::map<std::string, bool> consumed;
    for (const auto& k : r.of("key")) consumed[k["name"].get<std::string>()] = k["consumed"];
    EXPECT_TRUE(consumed.at("back"));
    EXPECT_TRUE(consumed.at("menu"));
    EXPECT_FALSE(consumed.at("volumeUp"));
    EXPECT_FALSE(consumed.at("volumeDown"));

    int jingles = 0;
    for (const auto& s : r.of("sound"))
        if (s["file"] == "audio/loader.mp3" && s["ch"] == 3) ++jingles;
    EXPECT_EQ(jingles, 1);
}

TEST(HeadlessRun, SecondLaunchKeepsWhatTheFirstStored) {
    const auto dir = shelltest::freshDir("bin2");
    std::filesystem::create_directories(dir + "/data");
    // `Character2` is left out on purpose: its absence from the save shows that defaults are not
    // merged into a box that already exists.
    shelltest::writeBox(dir + "/data", {{"SoundOn", false}, {"Coins", 350}, {"Character1", true}});
    const auto r = runGame("100 quit\n", "", dir);
    ASSERT_EQ(r.rc, 0);
    // Taken as a copy because of() returns a temporary vector, which is gone after this line.
    const nlohmann::json data = r.of("save").at(0)["data"];
    EXPECT_EQ(data["SoundOn"], false);
    EXPECT_EQ(data["Coins"], 350);
    EXPECT_FALSE(data.contains("Character2"));
    // The stored `SoundOn` of false must already hold for the splash, so its jingle stays silent.
    for (const auto& s : r.of("sound")) EXPECT_NE(s["file"], "audio/loader.mp3");
}

TEST(HeadlessRun, MoreGamesPageThatCannotLoadShowsItsMessageAndLeavesOnce) {
    // Two taps and a back press within 20 ms all ask to leave; the scene list must still show one
    // change.
    const auto r = runGame(
        
        "1600 tap 160 440\n1610 tap 160 440\n1620 key down back\n"
        "2500 quit\n",
        "--scene more");
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"more", "menu"}));
    const auto closes = r.of("web.close");
    ASSERT_FALSE(closes.empty());
    EXPECT_EQ(closes[0]["reason"], "listener");  // the page reported its error
    // The page shows the banner once as it closes; the menu then asks for its own.
    const double menuAt = r.of("scene").at(1)["t"];
    int banners = 0;
    // The window after 1000 ms and before the menu's entry leaves out banners shown earlier by
    // loading and later by the menu.
    for (const auto& s : r.of("ads.show"))
        if (s["kind"] == "banner" && s["t"].get<double>() > 1000 && s["t"].get<double>() < menuAt) ++banners;
    EXPECT_EQ(banners, 1);
}
