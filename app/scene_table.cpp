/*
 * Pairs each scene name with a small function that builds that scene for the game it is handed.
 * Making the table builds no scene: main takes the names from it to check the requested scene
 * before an engine exists, then passes a fresh table to StartUp.
 */
#include "app/scene_table.h"

#include "frontend/arcade_scene.h"
#include "frontend/menu_scene.h"
#include "frontend/results_scene.h"
#include "frontend/startnewt_scene.h"
#include "frontend/tournament_scene.h"
#include "match/match_scene.h"
#include "shell/loader_scene.h"
#include "shell/more_scene.h"
#include "tutorial/practice_scene.h"
#include "versus/results_scene.h"
#include "versus/versus_scene.h"

namespace app {

// The names are looked up as plain strings elsewhere: main starts at "loader" when no scene is
// asked for, and the match benchmark starts "game" or "gamex" and waits for "continue". A renamed
// entry must be changed there too.
game::SceneTable GameScenes() {
    // A name and its twin ending in x share one factory and differ only in the flag: "game" passes
    // false, "gamex" true, which the match benchmark calls contactHit.
    return {
        {"loader", [](game::Game& g) { return game::makeLoaderScene(g); }},
        {"menu", [](game::Game& g) { return frontend::makeMenuScene(g); }},
        {"game", [](game::Game& g) { return match::makeMatchScene(g, false); }},
        {"gamex", [](game::Game& g) { return match::makeMatchScene(g, true); }},
        {"continue", [](game::Game& g) { return frontend::makeResultsScene(g); }},
        {"arcade", [](game::Game& g) { return frontend::makeArcadeScene(g); }},
        {"tournament", [](game::Game& g) { return frontend::makeTournamentScene(g); }},
        {"startnewt", [](game::Game& g) { return frontend::makeStartNewTournamentScene(g); }},
        {"game2", [](game::Game& g) { return versus::makeVersusScene(g, false); }},
        {"game2x", [](game::Game& g) { return versus::makeVersusScene(g, true); }},
        {"continue2", [](game::Game& g) { return versus::makeResultsScene(g); }},
        {"gametutorial", [](game::Game& g) { return tutorial::makePracticeScene(g, false); }},
        {"gametutorialx", [](game::Game& g) { return tutorial::makePracticeScene(g, true); }},
        {"more", [](game::Game& g) { return game::makeMoreScene(g); }},
    };
}

}  // namespace app
