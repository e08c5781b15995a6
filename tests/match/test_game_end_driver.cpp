// The game binary, headless and scripted: the player serves four times and the computer takes a
// one-game match to love; the calls, the results screen and the stored match record follow.
#include <gtest/gtest.h>

#include "tests/match/driver_run.h"
#include "tests/shell/shell_fixture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>
#include "tests/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct ScriptedMatch {
    fs::path dir;
    std::vector<nlohmann::json> trace;
    int rc = -1;

    ScriptedMatch(const std::string& scene, const nlohmann::json& settings) {
        dir = fs::temp_directory_path() / ("skelvane-match2-driver-" + scene + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "scores.json") << settings.dump();
        // Serves: a slow drag up to the resting ball and a lift, tried again every three seconds
        // (a lift with nothing in reach is only a swing).
        std::ostringstream s;
        for (int k = 0; k < 30; ++k) {
            const int t = 5000 + k * 3000;
            s << t << " touch 1 began 160 400\n";
            for (int i = 1; i <= 30; ++i) s << t + i * 17 << " touch 1 moved 160 " << 400 - i << "\n";
            s << t + 800 << " touch 1 ended 160 370\n";
        }
        s << "95000 quit\n";
        std::ofstream(dir / "script.txt") << s.str();
        auto result = matchtest::RunScene(dir, scene);
        rc = result.rc;
        trace = std::move(result.trace);
    }
    ~ScriptedMatch() { testdir::remove(dir); }

    std::vector<std::string> calls() const { return shelltest::filesOn(trace, 3); }
    nlohmann::json lastSave() const {
        nlohmann::json box;
        for (const auto& e : trace)
            if (e.value("ev", "") == "save") box = e;
        return box;
    }
    bool entered(const std::string& name) const {
        for (const auto& e : trace)
            if (e.value("ev", "") == "scene" && e.value("name", "") == name) return true;
        return false;
    }
};

}  // namespace

class ScriptedLoss : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptedLoss, OneGameMatchLostToLoveEndsInContinueWithTheRecordStored) {
    // A one-game match, the third loss in a row at difficulty 2: no banner, the streak counts on.
    const nlohmann::json settings = {{"Difficulty", 2}, {"MusicOn", true}, {"Soundtrack", 0}, {"Roundtime", 1},
                           {"SoundOn", true}, {"MoveUp", 1},      {"MoveDown", 2},   {"DifficultyMod", 0.1}};
    ScriptedMatch run(GetParam(), settings);
    ASSERT_EQ(run.rc, 0);
    ASSERT_TRUE(run.entered("continue"));
    // The announcement, 0-15 and 0-30 with the player's score first, the computer's match point
    // at 0-40 (one game short in a one-game match), then the match call.
    EXPECT_EQ(run.calls(), (std::vector<std::string>{"audio/game1.mp3", "audio/score0.mp3", "audio/score1.mp3",
                                                     "audio/score0.mp3", "audio/score2.mp3", "audio/matchp3.mp3",
                                                     "audio/match3.mp3"}));
    const nlohmann::json save = run.lastSave();
    ASSERT_FALSE(save.is_null());
    const nlohmann::json& box = save["data"];
    EXPECT_EQ(box["GameScore"], 0);
    EXPECT_EQ(box["MoveDown"], 3);
    EXPECT_EQ(box["MoveUp"], 0);
    EXPECT_EQ(box["DifficultyMod"], 0);  // 0.1 lowered twice, held at 0 after
    EXPECT_EQ(box["GameNo"], 1);         // only the player's points ease it off
}

INSTANTIATE_TEST_SUITE_P(BothScenes, ScriptedLoss, ::testing::Values("game", "gamex"));
