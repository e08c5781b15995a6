#pragma once
// The results screen run headless in process: a store and the match globals as the match scene
// leaves them, a fixed seed and wall clock, the service stand-ins chosen, then touches and frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/script.h"
#include "engine/services.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"
#include "tests/temp_dir.h"

namespace resultstest {

using nlohmann::json;

// The globals a game leaves behind.
struct Games {
    double playerOne = 0, playerTwo = 0;
    bool won = false;
};

constexpr int64_t kClock = 1'800'000'000;  // the wall clock at start-up, epoch seconds

struct ResultsRun {
    ResultsRun(const json& box, Games games, std::map<std::string, std::string> services = {}, uint64_t seed = 5,
               const std::string& dataDir = "") {
        dir = dataDir.empty() ? testdir::make("results").string() : dataDir;
        ownsDir = dataDir.empty();
        if (ownsDir) std::ofstream(dir + "/scores.json") << box.dump();
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = seed;
        o.clockEpoch = kClock;
        o.services = std::move(services);
        engine = std::make_unique<eng::Engine>(o);
        engine->trace.observer = [this](const json& j) { events.push_back(j); };
        game = std::make_unique<game::Game>(*engine);
        game->PlayerOne = games.playerOne;
        game->PlayerTwo = games.playerTwo;
        game->Won = games.won;
        game->Round = games.playerOne + games.playerTwo + 1;
    }
    ~ResultsRun() {
        game.reset();
        engine.reset();
        if (ownsDir) testdir::remove(dir);
    }

    // Signs in to the game services first, so achievements are unlocked.
    void connect() {
        auto& client = engine->services->gameServices();
        client.init([](const eng::GameServicesEvent&) {});
        engine->frame();
        client.login(true, [](const eng::GameServicesEvent&) {});
        for (int i = 0; i < 3; ++i) engine->frame();
    }
    void start() {
        game::StartUp(*engine, *game, app::GameScenes(), "continue");
        engine->frame();  // the scene is built on the first frame
        buildMs = engine->clock.now();
    }
    // Plays a match from its first game instead: the splash, then the match scene entered as a
    // mode would, with the store as given.
    void startMatch(const std::string& scene) {
        game::StartUp(*engine, *game, app::GameScenes(), "loader");
        engine->frame();
        game->Round = 1;
        game->PlayerOne = game->PlayerTwo = 0;
        engine->scenes->gotoScene(scene, eng::Transition::None);
    }
    // Runs a driver script's touches (times in ms from start-up) until the clock reaches untilMs or
    // done() holds.
    void runScript(const std::string& text, double untilMs, std::function<bool()> done) {
        std::string error;
        const auto script = eng::parseScript(text, "script", error);
        ASSERT_TRUE(script) << error;
        size_t next = 0;
        while (engine->clock.now() < untilMs && !done()) {
            const double frameTime = engine->clock.now() + eng::kFrameMs;
            for (; next < script->events.size() && script->events[next].ms <= frameTime + 1e-6; ++next) {
                const auto& e = script->events[next];
                if (e.type == eng::ScriptEvent::Type::Touch) engine->input.queueTouch(e.id, e.phase, e.x, e.y);
            }
            engine->frame();
        }
    }
    void runMs(double ms) {
        const double until = engine->clock.now() + ms;
        while (engine->clock.now() < until - 1e-6) engine->frame();
    }
    // ms after the build.
    void runUntil(double ms) {
        while (engine->clock.now() < buildMs + ms - 1e-6) engine->frame();
    }
    void press(double x, double y) { shelltest::tapOneFrame(*engine, x, y); }
    void pressContinue() { press(200, 445); }
    void pressRightButton() { press(255, 190); }  // the gift or the unlock button
    void pressReplay() { press(65, 190); }
    void pressShareOrEarn() { press(45, 445); }

    eng::Box& box() { return game->scores(); }
    double stored(const std::string& key) { return eng::asNumber(box().retrieve(key)); }

    // A named object of the screen, or null.
    eng::DisplayObject* find(const std::string& name) const { return findIn(engine->screen.get(), name); }
    static eng::DisplayObject* findIn(eng::DisplayObject* o, const std::string& name) {
        if (!o) return nullptr;
        if (o->name == name && !o->removed()) return o;
        if (o->kind() == eng::Kind::Group)
            for (const auto& c : static_cast<eng::Group*>(o)->children())
                if (auto* hit = findIn(c.get(), name)) return hit;
        return nullptr;
    }
    std::string text(const std::string& name) const {
        auto* o = find(name);
        return o ? static_cast<eng::Text*>(o)->text() : "<none>";
    }
    std::string image(const std::string& name) const {
        auto* o = find(name);
        return o ? static_cast<eng::Image*>(o)->path : "<none>";
    }
    bool shown(const std::string& name) const {
        auto* o = find(name);
        return o && o->visibleInTree() && o->effectiveAlpha() > 0.01;
    }

    std::vector<json> of(const std::string& ev) const { return shelltest::eventsOf(events, ev); }
    std::vector<std::string> scenes() const { return shelltest::sceneNames(events); }
    // Files played on a channel, in order.
    std::vector<std::string> played(int ch) const { return shelltest::filesOn(events, ch); }
    bool stopped(int ch) const {
        for (const auto& e : of("stop"))
            if (e.value("ch", 0) == ch) return true;
        return false;
    }
    std::vector<std::string> achievements() const {
        std::vector<std::string> out;
        for (const auto& e : of("gs.unlock"))
            if (e.value("connected", false)) out.push_back(e.value("id", ""));
        return out;
    }

    bool snapshot(const std::string& path) { return eng::makeHeadlessBackend()->snapshot(*engine, path); }

    std::string dir;
    bool ownsDir = true;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<game::Game> game;
    std::vector<json> events;
    double buildMs = 0;
};

// A store as the match scene leaves it after a game of a single match.
inline json SingleMatchBox(json extra = json::object()) {
    json b = {{"Difficulty", 2},  {"Roundtime", 2},  {"GameType", "Single"},     {"Coins", 0},
              {"GameScore", 4},   {"SoundOn", true}, {"MusicOn", true},          {"CharacterPlay", 1},
              {"opCharacter", 2}, {"Court", 3},      {"StartPres", kClock - 600}};  // a gift opened ten minutes ago:
                                                                                    // none pending
    for (auto& [k, v] : extra.items()) b[k] = v;
    return b;
}

}  // namespace resultstest
