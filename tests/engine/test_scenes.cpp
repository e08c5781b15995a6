// Scene changes through the whole engine: the guard, the safe point, the outgoing scene's input and scope.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/temp_dir.h"

namespace {

// Runs scene changes through a full engine, frame by frame, and checks the order in which scenes
// are built, touched and destroyed. The scenes write what happens to them into one shared log,
// which the rig keeps alive longer than the engine. A test asks for a scene, runs a number of
// frames and compares the log; nothing is built until a frame runs. Frame counts stand for time,
// so the fade lengths and the counts in the tests belong together.
struct Probe {
    std::vector<std::string> events;
    int touches = 0;
};

// A scene that fills the canvas with one touchable rect and starts a repeating timer in its scope.
class ProbeScene : public eng::Scene {
public:
    ProbeScene(eng::Engine& e, Probe& p, std::string name) : e_(e), p_(p), name_(std::move(name)) {}
    // Logged from the destructor, so the list shows when the scene object is really gone, in order
    // against the building of the next one.
    ~ProbeScene() override { p_.events.push_back("destroy " + name_); }
    std::shared_ptr<eng::Group> create() override {
        p_.events.push_back("create " + name_);
        auto g = eng::newGroup();
        auto r = eng::newRect(g.get(), 160, 240, 320, 480);
        r->addTouchListener([this](const eng::TouchEvent& ev) {
            // Only the start of a touch counts, so a press with its release is one entry.
            if (ev.phase == eng::TouchPhase::Began) {
                ++p_.touches;
                p_.events.push_back("touch " + name_);
            }
            return true;
        });
        // A count of 0 repeats without end, so the timer stops only when something cancels it. The
        // handle is kept so a test can ask about that later.
        timer = scope.add(e_.timers.performWithDelay(100, [this](const eng::TimerEvent&) { ++ticks; }, 0));
        return g;
    }
    int ticks = 0;
    eng::Handle timer;

private:
    eng::Engine& e_;
    Probe& p_;
    std::string name_;
};

struct Rig {
    Probe probe;  // outlives the engine, whose scenes report into it as they go
    std::vector<nlohmann::json> trace;
    testdir::Private data{"scenes"};  // outlives the engine too
    // Has to stand before the engine, whose initialiser reads it.
    std::string dir = data.path.string();
    eng::Engine engine{[this] {
        eng::EngineOptions o;
        o.dataDir = dir;
        o.seed = 1;
        return o;
    }()};
    Rig() {
        engine.trace.observer = [this](const nlohmann::json& j) { trace.push_back(j); };
        for (const char* n : {"a", "b", "c"})
            engine.scenes->registerScene(n, [this, n] { return std::make_unique<ProbeScene>(engine, probe, n); });
    }
    // A frame is a sixtieth of a second, about 16.67 ms: 6 frames make 100 ms and 24 make 400 ms.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame();
    }
};

TEST(Scenes, ChangeHappensBetweenFramesAndIsTraced) {
    Rig r;
    ASSERT_TRUE(r.engine.scenes->gotoScene("a", eng::Transition::None));
    EXPECT_TRUE(r.probe.events.empty()) << "nothing is built inside the request";
    r.run(1);
    EXPECT_EQ(r.probe.events, std::vector<std::string>{"create a"});
    ASSERT_FALSE(r.trace.empty());
    EXPECT_EQ(r.trace.back()["ev"], "scene");
    EXPECT_EQ(r.trace.back()["name"], "a");
    EXPECT_EQ(r.engine.scenes->currentName(), "a");
    // An unknown name is refused at the call itself, not at the later safe point.
    EXPECT_FALSE(r.engine.scenes->gotoScene("nowhere"));
}

TEST(Scenes, SecondRequestIsIgnoredWhilePendingOrFading) {
    Rig r;
    r.engine.scenes->gotoScene("a", eng::Transition::None);
    r.run(1);
    EXPECT_TRUE(r.engine.scenes->gotoScene("b", eng::Transition::CrossFade, 400));
    EXPECT_FALSE(r.engine.scenes->gotoScene("c"));  // pending
    // This frame builds b and starts the fade, so the 400 ms are counted from here and end 24
    // frames later.
    r.run(1);
    EXPECT_FALSE(r.engine.scenes->gotoScene("c"));  // fading
    r.run(23);                                      // 383 of 400 ms
    EXPECT_TRUE(r.engine.scenes->changing());
    r.run(1);
    EXPECT_FALSE(r.engine.scenes->changing());
    EXPECT_EQ(r.probe.events, (std::vector<std::string>{"create a", "create b", "destroy a"}));
}

TEST(Scenes, ChangeAskedInsideACallbackWaitsForTheSafePoint) {
    Rig r;
    r.engine.scenes->gotoScene("a", eng::Transition::None);
    r.run(1);
    bool destroyedInside = false;
    r.engine.timers.after(50, [&] {
        r.engine.scenes->gotoScene("b", eng::Transition::None);
        // Still inside the outgoing scene's callback: it must still exist.
        destroyedInside = r.probe.events.back() == "destroy a";
    });
    // Five frames are about 83 ms, enough for the 50 ms timer to fire and for the change to
    // follow.
    r.run(5);
    EXPECT_FALSE(destroyedInside);
    // Even without a fade the new scene is built before the old one is destroyed.
    EXPECT_EQ(r.probe.events, (std::vector<std::string>{"create a", "create b", "destroy a"}));
}

TEST(Scenes, OutgoingSceneTakesNoInputAndItsScopeIsCancelled) {
    Rig r;
    r.engine.scenes->gotoScene("a", eng::Transition::None);
    r.run(1);
    auto* a = static_cast<ProbeScene*>(r.engine.scenes->current());
    r.run(12);
    // Twelve frames are 200 ms, so the 100 ms timer has fired twice.
    EXPECT_EQ(a->ticks, 2);
    // Copied out because the scene it belongs to is destroyed before the check at the end.
    const eng::Handle aTimer = a->timer;
    r.engine.scenes->gotoScene("b", eng::Transition::CrossFade, 400);
    r.run(2);
    // Put the outgoing scene on top, so only the block (not the drawing order) keeps the touch from it.
    r.engine.stage->child(0)->toFront();
    r.engine.input.queueTouch(1, eng::TouchPhase::Began, 160, 240);
    r.run(1);
    EXPECT_EQ(r.probe.events.back(), "touch b");
    EXPECT_EQ(r.probe.touches, 1);
    // Counted while both scenes' groups are on the stage, so one fewer is expected after the fade.
    const size_t childrenDuringFade = r.engine.stage->numChildren();
    r.run(30);
    EXPECT_EQ(r.engine.stage->numChildren(), childrenDuringFade - 1) << "the outgoing group is removed";
    EXPECT_FALSE(aTimer.active()) << "a's repeating timer died with its scope";
    EXPECT_EQ(r.probe.events.back(), "destroy a");
}

}  // namespace

namespace {

// A scene that asks for the next one while it is being built, as a splash that moves straight on would.
class HandOverScene : public eng::Scene {
public:
    HandOverScene(eng::Engine& e, Probe& p) : e_(e), p_(p) {}
    // The request is made before this scene's own change has finished. This class logs no
    // destruction, so the log ends with the building of c.
    std::shared_ptr<eng::Group> create() override {
        p_.events.push_back("create d");
        accepted = e_.scenes->gotoScene("c", eng::Transition::CrossFade, 100);
        return eng::newGroup();
    }
    bool accepted = false;

private:
    eng::Engine& e_;
    Probe& p_;
};

TEST(Scenes, RequestMadeWhileASceneIsBuiltDoesNotRewriteTheChangeInProgress) {
    Rig r;
    r.engine.scenes->registerScene("d", [&r] { return std::make_unique<HandOverScene>(r.engine, r.probe); });
    r.engine.scenes->gotoScene("a", eng::Transition::None);
    r.run(1);
    r.engine.scenes->gotoScene("d", eng::Transition::CrossFade, 400);
    r.run(1);
    EXPECT_EQ(r.engine.scenes->currentName(), "d") << "the scene on screen is the one just built";
    EXPECT_TRUE(r.engine.scenes->changing()) << "d's own cross-fade runs";
    r.run(24);  // 400 ms
    EXPECT_EQ(r.probe.events, (std::vector<std::string>{"create a", "create d", "destroy a"}));
    r.run(1);
    EXPECT_EQ(r.engine.scenes->currentName(), "c") << "then the hand-over d asked for";
    EXPECT_EQ(r.probe.events.back(), "create c");
    // Five frames are 83 of 100 ms, so the fade still runs; the sixth ends it. Had d's 400 ms been
    // kept, it would go on much longer.
    r.run(5);
    EXPECT_TRUE(r.engine.scenes->changing()) << "with its own 100 ms fade";
    r.run(1);
    EXPECT_FALSE(r.engine.scenes->changing());
}

}  // namespace
