/*
 * Turns the table of named scenes into registrations with the engine and carries out requests to
 * change between them.
 */
#include "shell/scene_registry.h"

#include "engine/engine.h"

namespace game {

std::vector<std::string> SceneNames(const SceneTable& scenes) {
    std::vector<std::string> names;
    for (const auto& s : scenes) names.push_back(s.name);
    return names;
}

void EnterScene(Game& game, eng::Scope& scope, const std::string& name, eng::Transition transition,
                double fadeMs) {
    eng::SceneManager& scenes = *game.engine.scenes;
    if (!scenes.changing()) {
        scenes.gotoScene(name, transition, fadeMs);
        return;
    }
    // The callback shares its own handle so that it can cancel itself before asking; otherwise it
    // would ask again on later frames.
    auto retry = std::make_shared<eng::Handle>();
    *retry = scope.add(game.engine.frames.add([&scenes, name, transition, fadeMs, retry](const eng::FrameEvent&) {
        if (scenes.changing()) return;
        retry->cancel();
        scenes.gotoScene(name, transition, fadeMs);
    }));
}

// Factories are copied, so the table may go afterwards, but the Game is held by reference and must
// outlive the registrations.
void RegisterScenes(Game& game, const SceneTable& scenes) {
    for (const auto& s : scenes)
        game.engine.scenes->registerScene(s.name, [&game, factory = s.factory] { return factory(game); });
}

}  // namespace game
