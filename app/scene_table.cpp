#include "app/scene_table.h"

#include "frontend/menu_scene.h"
#include "frontend/standin_scenes.h"
#include "match/match_scene.h"

namespace app {

game::SceneTable GameScenes() {
    game::SceneTable t;
    t["game"] = [](game::Game& g) { return match::makeMatchScene(g, false); };
    t["gamex"] = [](game::Game& g) { return match::makeMatchScene(g, true); };
    t["menu"] = [](game::Game& g) { return frontend::makeMenuScene(g); };
    t["continue"] = [](game::Game& g) { return frontend::makeResultsStandIn(g); };
    return t;
}

}  // namespace app
