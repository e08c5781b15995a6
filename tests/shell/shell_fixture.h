#pragma once
// A headless engine with the game started in a fresh data directory, and a record of the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "engine/engine.h"
#include "shell/game.h"
#include "shell/startup.h"
#include "tests/temp_dir.h"

namespace shelltest {

inline std::string freshDir(const std::string& tag) { return testdir::make("shell-" + tag).string(); }

// The trace lines of one kind, in order; the in-process fixture and the headless runs both read them.
inline std::vector<nlohmann::json> eventsOf(const std::vector<nlohmann::json>& trace, const std::string& ev) {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace)
        if (e.value("ev", "") == ev) out.push_back(e);
    return out;
}
inline std::vector<std::string> sceneNames(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> out;
    for (const auto& e : eventsOf(trace, "scene")) out.push_back(e.value("name", ""));
    return out;
}
// The sound lines of one channel, in order.
inline std::vector<nlohmann::json> soundsOn(const std::vector<nlohmann::json>& trace, int ch) {
    std::vector<nlohmann::json> out;
    for (const auto& e : eventsOf(trace, "sound"))
        if (e.value("ch", 0) == ch) out.push_back(e);
    return out;
}
// The files they played.
inline std::vector<std::string> filesOn(const std::vector<nlohmann::json>& trace, int ch) {
    std::vector<std::string> out;
    for (const auto& e : soundsOn(trace, ch)) out.push_back(e.value("file", ""));
    return out;
}

// The first object of that name in the tree below root, root included, depth first; or null.
inline eng::DisplayObject* findNamed(eng::DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    if (auto* g = dynamic_cast<eng::Group*>(root))
        for (const auto& c : g->children())
            if (auto* hit = findNamed(c.get(), name)) return hit;
    return nullptr;
}

// What a person sees of the tree below root: the names, texts and image files of the objects that
// are visible, not wholly transparent and have their origin on the canvas. Checks of what a view
// shows read this rather than pixels, so they hold when the art changes.
struct Shown {
    std::set<std::string> names, texts, images;
    bool has(const std::string& name) const { return names.count(name) > 0; }
    bool showsText(const std::string& text) const { return texts.count(text) > 0; }
};
inline void addShown(const eng::DisplayObject& o, double alpha, Shown& out) {
    alpha *= o.alpha;
    if (!o.isVisible || alpha <= 0.01) return;
    const auto at = o.localToContent(0, 0);
    if (at.x >= -20 && at.x <= 340 && at.y >= -20 && at.y <= 500) {
        if (!o.name.empty()) out.names.insert(o.name);
        if (auto* t = dynamic_cast<const eng::Text*>(&o); t && !t->text().empty()) out.texts.insert(t->text());
        if (auto* i = dynamic_cast<const eng::Image*>(&o)) out.images.insert(i->path);
        else if (o.fill.type == eng::Paint::Type::Image && !o.fill.image.empty()) out.images.insert(o.fill.image);
    }
    if (auto* g = dynamic_cast<const eng::Group*>(&o))
        for (const auto& c : g->children()) addShown(*c, alpha, out);
}
inline Shown shownBelow(const eng::DisplayObject* root) {
    Shown out;
    if (root) addShown(*root, 1, out);
    return out;
}

// A finger down and up on one spot, both handled on the next frame, which runs.
inline void tapOneFrame(eng::Engine& engine, double x, double y, int id = 1) {
    engine.input.queueTouch(id, eng::TouchPhase::Began, x, y);
    engine.input.queueTouch(id, eng::TouchPhase::Ended, x, y);
    engine.frame();
}

struct Running {
    explicit Running(const std::string& dataDir, std::map<std::string, std::string> services = {},
                     uint64_t seed = 7)
        : dir(dataDir) {
        eng::EngineOptions o;
        o.headless = true;
        o.dataDir = dataDir;
        o.seed = seed;
        o.services = std::move(services);
        engine = std::make_unique<eng::Engine>(o);
        engine->trace.observer = [this](const nlohmann::json& j) { events.push_back(j); };
        game = std::make_unique<game::Game>(*engine);
    }
    ~Running() {
        game.reset();
        engine.reset();
        testdir::remove(dir);
    }
    void start(const std::string& first = "loader") { game::StartUp(*engine, *game, app::GameScenes(), first); }
    void runMs(double ms) {
        const double until = engine->clock.now() + ms;
        while (engine->clock.now() < until - 1e-6) engine->frame();
    }
    void runUntilMs(double t) {
        while (engine->clock.now() < t - 1e-6) engine->frame();
    }
    std::vector<nlohmann::json> of(const std::string& ev) const { return eventsOf(events, ev); }
    std::vector<std::string> scenesEntered() const { return sceneNames(events); }

    std::string dir;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<game::Game> game;
    std::vector<nlohmann::json> events;
};

inline void writeBox(const std::string& dataDir, const nlohmann::json& content) {
    std::ofstream(dataDir + "/scores.json") << content.dump();
}

}  // namespace shelltest
