/*
 * Maps scene names to the functions that build them. Building the table creates no scene: each
 * entry is a captureless lambda that calls its folder's make function when invoked, with the Game
 * it is then given. main checks --scene against game::SceneNames(), not against this table, and
 * then hands the table to game::StartUp.
 */
#include "app/scene_table.h"

#include "frontend/arcade_scene.h"
#include "frontend/menu_scene.h"
#include "frontend/results_scene.h"
#include "frontend/startnewt_scene.h"
#include "frontend/tournament_scene.h"
#include "match/match_scene.h"
#include "tutorial/practice_scene.h"
#include "versus/results_scene.h"
#include "versus/versus_scene.h"

namespace app {

game::SceneTable GameScenes() {
    game::SceneTable t;
    t["game"] = [](game::Game& g) { return match::makeMatchScene(g, false); };
    t["gamex"] = [](game::Game& g) { return match::makeMatchScene(g, true); };
    t["gametutorial"] = [](game::Game& g) { return tutorial::makePracticeScene(g, false); };
    t["gametutorialx"] = [](game::Game& g) { return tutorial::makePracticeScene(g, true); };
    t["menu"] = [](game::Game& g) { return frontend::makeMenuScene(g); };
    t["continue"] = [](game::Game& g) { return frontend::makeResultsScene(g); };
    t["arcade"] = [](game::Game& g) { return frontend::makeArcadeScene(g); };
    t["tournament"] = [](game::Game& g) { return frontend::makeTournamentScene(g); };
    t["startnewt"] = [](game::Game& g) { return frontend::makeStartNewTournamentScene(g); };
    t["game2"] = [](game::Game& g) { return versus::makeVersusScene(g, false); };
    t["game2x"] = [](game::Game& g) { return versus::makeVersusScene(g, true); };
    // Not the function 'continue' uses: frontend and versus both have a makeResultsScene.
    t["continue2"] = [](game::Game& g) { return versus::makeResultsScene(g); };
    return t;
}

}  // namespace app
