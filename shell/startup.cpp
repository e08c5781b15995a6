#include "shell/startup.h"

#include "engine/services.h"
#include "shell/advertising.h"
#include "shell/back_key.h"
#include "shell/default_settings.h"
#include "shell/fireworks.h"
#include "shell/mode_start.h"
#include "shell/roster.h"
#include "shell/sound_bank.h"

namespace game {

void StartUp(eng::Engine& engine, Game& game, const SceneTable& scenes, const std::string& firstScene) {
    engine.services->system().setStatusBar(false);

    // The engine has opened the scene manager and the store; the root group receives every scene.
    game.rootGroup = eng::newGroup(engine.stage.get());
    game.rootGroup->name = "rootGroup";
    // Multitouch is always on in the engine's input.
    game.IsAndroid = true;

    // All later draws come from this generator; a fixed --seed wins over the clock so runs repeat.
    const auto& opts = engine.options();
    engine.random.seed(opts.seed ? *opts.seed : static_cast<uint64_t>(engine.wallClockSeconds()));

    // Created after rootGroup, so the sparks fly above every scene, also through a cross-fade.
    CreateFireworksLayer(game, *engine.stage);

    LoadSoundBank(*engine.audio, game.sounds);

    // The game-services client is the engine's; scenes start it and sign in (the menu).
    (void)engine.services->gameServices();

    eng::Box& box = game.scores();
    WriteDefaultGroups(box);
    SetUpAdvertising(game);
    box.save();

    InstallBackKey(game);

    engine.scenes->setView(game.rootGroup);
    RegisterScenes(game, scenes);

    // Entered directly, a mode starts as the menu's mode button would start it, from a menu that
    // has chosen the player's character when it was built.
    const bool single = firstScene == "game" || firstScene == "gamex";
    const bool twoPlayer = firstScene == "game2" || firstScene == "game2x";
    const bool arcade = firstScene == "arcade", tournament = firstScene == "tournament";
    if (single || twoPlayer || arcade || tournament) ChoosePlayCharacter(game);
    if (single) StartSingleMatch(game);
    if (twoPlayer) StartTwoPlayerMatch(game);
    if (arcade || tournament) ResetMatch(game);
    if (arcade) OpenArcade(game);          // a fresh ladder
    if (tournament) OpenTournament(game);  // the stored tournament stays
    // The course entered directly starts as the menu's Play does while it is not yet completed.
    if (firstScene == "gametutorial" || firstScene == "gametutorialx") StartFirstPractice(game);
    // No scene runs yet and no change is under way, so the request is taken at once and nothing is
    // left in this scope to retry.
    eng::Scope startScope;
    EnterScene(game, startScope, firstScene, eng::Transition::None);
}

}  // namespace game
