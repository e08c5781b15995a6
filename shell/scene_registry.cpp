#include "shell/scene_registry.h"

#include <map>

#include "engine/engine.h"
#include "shell/loader_scene.h"
#include "shell/more_scene.h"

#if __has_include("match/match_scene.h")
#include "match/match_scene.h"
#define SKELVANE_HAS_MATCH_SCENE 1
#endif

#if __has_include("frontend/standin_scenes.h")
#include "frontend/standin_scenes.h"
#define SKELVANE_HAS_FRONTEND_STANDINS 1
#include "frontend/arcade_scene.h"
#include "frontend/tournament_scene.h"
#endif

namespace game {

namespace {

SceneFactory placeholder(const std::string& name) {
    return [name](Game& g) { return makePlaceholderScene(g, name); };
}

// Each subsystem puts its factory in place of its placeholders here.
std::map<std::string, SceneFactory> factories() {
    std::map<std::string, SceneFactory> f;
    for (const auto& name : SceneNames()) f[name] = placeholder(name);
    f["loader"] = [](Game& g) { return makeLoaderScene(g); };
    f["more"] = [](Game& g) { return makeMoreScene(g); };
#ifdef SKELVANE_HAS_MATCH_SCENE
    f["game"] = [](Game& g) { return makeMatchScene(g, false); };
    f["gamex"] = [](Game& g) { return makeMatchScene(g, true); };
#endif
#ifdef SKELVANE_HAS_FRONTEND_STANDINS
    f["menu"] = [](Game& g) { return makeMenuStandIn(g); };
    f["continue"] = [](Game& g) { return makeResultsStandIn(g); };
    f["arcade"] = [](Game& g) { return makeArcadeScene(g); };
    f["tournament"] = [](Game& g) { return makeTournamentScene(g); };
    f["startnewt"] = [](Game& g) { return makeStartNewTournamentScene(g); };
#endif
    return f;
}

}  // namespace

const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names{
        "loader", "menu",      "game",   "gamex",     "continue",     "arcade",        "tournament",
        "startnewt", "game2", "game2x", "continue2", "gametutorial", "gametutorialx", "more"};
    return names;
}

void EnterScene(Game& game, eng::Scope& scope, const std::string& name, eng::Transition transition) {
    eng::SceneManager& scenes = *game.engine.scenes;
    if (!scenes.changing()) {
        scenes.gotoScene(name, transition);
        return;
    }
    auto retry = std::make_shared<eng::Handle>();
    *retry = scope.add(game.engine.frames.add([&scenes, name, transition, retry](const eng::FrameEvent&) {
        if (scenes.changing()) return;
        retry->cancel();
        scenes.gotoScene(name, transition);
    }));
}

void RegisterScenes(Game& game) {
    for (auto& [name, factory] : factories())
        game.engine.scenes->registerScene(name, [&game, factory] { return factory(game); });
}

}  // namespace game
