#pragma once
// A front-end screen run in-process from a prepared store: find its objects by name, press its
// buttons, press the back key, answer its alert.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services.h"
#include "shell/roster.h"
#include "tests/shell/shell_fixture.h"

namespace fronttest {

inline void collect(const eng::DisplayObject* o, const std::string& name, std::vector<eng::DisplayObject*>& out) {
    auto* g = dynamic_cast<const eng::Group*>(o);
    if (!g) return;
    for (const auto& c : g->children()) {
        if (c->name == name) out.push_back(c.get());
        collect(c.get(), name, out);
    }
}

struct Screen : shelltest::Running {
    explicit Screen(const std::string& tag, nlohmann::json box = nlohmann::json::object(), uint64_t seed = 7,
                    std::map<std::string, std::string> services = {})
        : Running(shelltest::freshDir(tag), std::move(services), seed) {
        if (!box.empty()) shelltest::writeBox(dir, box);
    }

    // Every object of that name on screen, in drawing order.
    std::vector<eng::DisplayObject*> all(const std::string& name) const {
        std::vector<eng::DisplayObject*> out;
        collect(engine->stage.get(), name, out);
        return out;
    }
    eng::DisplayObject& one(const std::string& name) const {
        auto found = all(name);
        EXPECT_EQ(found.size(), 1u) << name;
        if (found.empty()) throw std::runtime_error("no object named " + name);
        return *found.front();
    }
    // The first object of that name on screen, shown or not, or null.
    eng::DisplayObject* find(const std::string& name) const { return shelltest::findNamed(engine->stage.get(), name); }
    template <class T>
    T& get(const std::string& name) const {
        auto* o = dynamic_cast<T*>(find(name));
        if (!o) throw std::runtime_error("no " + name + " on screen");
        return *o;
    }

    void touch(eng::TouchPhase phase, double x, double y, int id = 1) {
        engine->input.queueTouch(id, phase, x, y);
        engine->frame();
    }
    void tap(double x, double y) { shelltest::tapOneFrame(*engine, x, y); }
    // A tap on the object's centre.
    void press(const std::string& name) {
        const eng::Point c = one(name).localToContent(0, 0);
        tap(c.x, c.y);
    }
    void backKey() {
        engine->input.queueKey("back", "down");
        engine->input.queueKey("back", "up");
        engine->frame();
    }
    void answerAlert(int button) {
        EXPECT_TRUE(engine->services->answerAlert(button));
        engine->frame();
    }
    eng::Box& box() { return game->scores(); }
    double number(const std::string& key) { return eng::asNumber(box().retrieve(key)); }
    std::string text(const std::string& key) { return eng::asText(box().retrieve(key)); }
    std::string scene() const { return engine->scenes->currentName(); }
    // Starts the game and comes into a scene from the splash, as the results screen comes back to
    // it: with the stored record as it is (the driver's --scene would enter as the menu does).
    void open(const std::string& name) {
        start("loader");
        engine->frame();
        enter(name, 450);  // past the cross-fade
    }
    // Enters a scene as another screen would, and lets it settle.
    void enter(const std::string& name, double ms = 600) {
        engine->scenes->gotoScene(name);
        runMs(ms);
    }
};

// A stored comma list as numbers.
inline std::vector<int> numbers(const std::string& list) {
    std::vector<int> out;
    for (const auto& piece : game::split(list, ",")) out.push_back(std::stoi(piece));
    return out;
}

}  // namespace fronttest
