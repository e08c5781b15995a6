#pragma once
// The menu scene started in-process on a prepared box, with the bottom bar's buttons where the
// player finds them.
#include <string>

#include "shell/build_settings.h"
#include "tests/frontend/frontend_fixture.h"

namespace menutest {

// A box that skips the practice course, so Play opens the game modes.
inline nlohmann::json playedBefore(nlohmann::json extra = nlohmann::json::object()) {
    // With the first key of each default group present, start-up leaves the others as given.
    nlohmann::json box{{"FirstTime", false}, {"FirstGame", false}, {"ControlType", ""}, {"Difficulty", 2},
                       {"MusicOn", true}, {"Soundtrack", 0}, {"Roundtime", 2}};
    for (int n = 1; n <= 30; ++n) box["Character" + std::to_string(n)] = n <= 2;
    box.update(extra);
    return box;
}

struct Menu : fronttest::Screen {
    // The box is written as given, even empty: a store file with nothing in it.
    explicit Menu(const nlohmann::json& box, std::map<std::string, std::string> services = {}, uint64_t seed = 7)
        : Screen("menu", nlohmann::json::object(), seed, std::move(services)) {
        shelltest::writeBox(dir, box);
        start("menu");
        runMs(100);
    }

    // The bottom bar's buttons, Play and Back, where the player finds them.
    void openSettings() { tap(60, 430), runMs(1100); }
    void openCharacters() { tap(160, 430), runMs(1100); }
    void openLeader() { tap(260, 430), runMs(1100); }
    void openGameModes() { tap(160, 290), runMs(1100); }
    // A button inside the settings panel by its grid position.
    void setting(double x, double y) { tap(x, y), runMs(50); }

    // An absent key reads -1, so a test can tell it from a stored 0.
    double number(const std::string& key) { return eng::asNumber(box().retrieve(key), -1); }
    // Sound events since mark, as "channel:file".
    std::vector<std::string> soundsSince(size_t mark) const {
        std::vector<std::string> out;
        const auto all = of("sound");
        for (size_t i = mark; i < all.size(); ++i)
            out.push_back(std::to_string(all[i]["ch"].get<int>()) + ":" + all[i]["file"].get<std::string>());
        return out;
    }
    size_t soundMark() const { return of("sound").size(); }
};

inline const std::string kClick = "audio/button.mp3";

}  // namespace menutest
