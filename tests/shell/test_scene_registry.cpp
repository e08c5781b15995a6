// The game's one scene-change call: a request the manager cannot take yet waits for it, and dies
// with the scene that asked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/scene_registry.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {

// An empty scene that runs onCreate as it is built.
class Probe : public eng::Scene {
public:
    explicit Probe(std::function<void(Probe&)> onCreate) : onCreate_(std::move(onCreate)) {}
    std::shared_ptr<eng::Group> create() override {
        if (onCreate_) onCreate_(*this);
        return eng::newGroup();
    }

private:
    std::function<void(Probe&)> onCreate_;
};

// Scenes "a", "b" and "c"; onCreateB runs as "b" is built.
void registerProbes(Running& r, std::function<void(Probe&)> onCreateB = {}) {
    game::SceneTable table;
    for (const char* name : {"a", "b", "c"}) {
        auto hook = std::string(name) == "b" ? onCreateB : std::function<void(Probe&)>{};
        table.push_back({name, [hook](game::Game&) { return std::make_unique<Probe>(hook); }});
    }
    game::RegisterScenes(*r.game, table);
}

void enterFirst(Running& r, const std::string& name) {
    eng::Scope scope;
    game::EnterScene(*r.game, scope, name, eng::Transition::None);
    r.engine->frame();
}

}  // namespace

TEST(EnterScene, AskedFromATimerDuringTheFadeInItIsEnteredOnceTheFadeEnds) {
    Running r(shelltest::freshDir("enter_fade"));
    // 100 ms into the 400 ms cross-fade into "b", b's own timer asks for "c".
    registerProbes(r, [&r](Probe& b) {
        b.scope.add(r.engine->timers.after(100, [&r, &b] { game::EnterScene(*r.game, b.scope, "c"); }));
    });
    enterFirst(r, "a");
    game::EnterScene(*r.game, r.engine->scenes->current()->scope, "b");
    r.runMs(300);
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"a", "b"}));
    r.runMs(2000);
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(r.engine->scenes->currentName(), "c");
}

TEST(EnterScene, AWaitingRequestDiesWithTheSceneThatAsked) {
    Running r(shelltest::freshDir("enter_dies"));
    registerProbes(r);
    enterFirst(r, "a");
    // Two buttons of "a" in one frame: the first wins, the second must not follow it once "a" is gone.
    eng::Scope& a = r.engine->scenes->current()->scope;
    game::EnterScene(*r.game, a, "b");
    game::EnterScene(*r.game, a, "c");
    r.runMs(2000);
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.engine->scenes->currentName(), "b");
}
