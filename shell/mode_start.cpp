#include "shell/mode_start.h"

#include "shell/roster.h"

namespace game {

void StartSingleMatch(Game& game) {
    game.Round = 1;
    game.PlayerOne = 0;
    game.PlayerTwo = 0;
    ChoosePlayCharacter(game);
    ChooseOpponent(game);
    auto& box = game.scores();
    box.store("GameType", std::string("Single"));
    box.store("FirstGame", false);
    box.save();
}

}  // namespace game
