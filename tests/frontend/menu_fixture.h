#pragma once
// The menu scene started in-process on a prepared box, with touches, keys and lookups by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/shell/shell_fixture.h"
#include "engine/services.h"
#include "shell/build_settings.h"
#include "shell/roster.h"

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

struct Menu : shelltest::Running {
    explicit Menu(const nlohmann::json& box, std::map<std::string, std::string> services = {}, uint64_t seed = 7)
        : Running(shelltest::freshDir("menu"), std::move(services), seed) {
        shelltest::writeBox(dir, box);
        start("menu");
        runMs(100);
    }

    void touch(eng::TouchPhase phase, double x, double y, int id = 1) {
        engine->input.queueTouch(id, phase, x, y);
        engine->frame();
    }
    void tap(double x, double y) {
        engine->input.queueTouch(1, eng::TouchPhase::Began, x, y);
        engine->input.queueTouch(1, eng::TouchPhase::Ended, x, y);
        engine->frame();
    }
    void back() {
        engine->input.queueKey("back", "down");
        engine->input.queueKey("back", "up");
        engine->frame();
    }
    // The bottom bar's buttons, Play and Back, where the player finds them.
    void openSettings() { tap(60, 430), runMs(1100); }
    void openCharacters() { tap(160, 430), runMs(1100); }
    void openLeader() { tap(260, 430), runMs(1100); }
    void openGameModes() { tap(160, 290), runMs(1100); }
    // A button inside the settings panel by its grid position.
    void setting(double x, double y) { tap(x, y), runMs(50); }

    eng::DisplayObject* find(const std::string& name) const { return findIn(engine->stage.get(), name); }
    template <class T>
    T& get(const std::string& name) const {
        auto* o = dynamic_cast<T*>(find(name));
        if (!o) throw std::runtime_error("no " + name + " on screen");
        return *o;
    }

    eng::Box& box() { return game->scores(); }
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

private:
    static eng::DisplayObject* findIn(eng::DisplayObject* o, const std::string& name) {
        if (!o) return nullptr;
        if (o->name == name) return o;
        if (auto* g = dynamic_cast<eng::Group*>(o))
            for (const auto& c : g->children())
                if (auto* hit = findIn(c.get(), name)) return hit;
        return nullptr;
    }
};

inline const std::string kClick = "audio/button.mp3";

}  // namespace menutest
