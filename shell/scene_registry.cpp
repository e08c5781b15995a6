#include "shell/scene_registry.h"

#include <map>

#include "engine/engine.h"
#include "shell/loader_scene.h"
#include "shell/more_scene.h"

namespace game {

namespace {

SceneFactory placeholder(const std::string& name) {
    return [name](Game& g) { return makePlaceholderScene(g, name); };
}

SceneTable withShellScenes(const SceneTable& scenes) {
    SceneTable f;
    for (const auto& name : SceneNames()) f[name] = placeholder(name);
    f["loader"] = [](Game& g) { return makeLoaderScene(g); };
    f["more"] = [](Game& g) { return makeMoreScene(g); };
    for (const auto& [name, factory] : scenes) f[name] = factory;
    return f;
}

}  // namespace

const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names{
        "loader", "menu",      "game",   "gamex",     "continue",     "arcade",        "tournament",
        "startnewt", "game2", "game2x", "continue2", "gametutorial", "gametutorialx", "more"};
    return names;
}

void EnterScene(Game& game, eng::Scope& scope, const std::string& name, eng::Transition transition,
                double fadeMs) {
    eng::SceneManager& scenes = *game.engine.scenes;
    if (!scenes.changing()) {
        scenes.gotoScene(name, transition, fadeMs);
        return;
    }
    auto retry = std::make_shared<eng::Handle>();
    *retry = scope.add(game.engine.frames.add([&scenes, name, transition, fadeMs, retry](const eng::FrameEvent&) {
        if (scenes.changing()) return;
        retry->cancel();
        scenes.gotoScene(name, transition, fadeMs);
    }));
}

void RegisterScenes(Game& game, const SceneTable& scenes) {
    for (const auto& entry : withShellScenes(scenes))
        game.engine.scenes->registerScene(entry.first, [&game, factory = entry.second] { return factory(game); });
}

}  // namespace game
