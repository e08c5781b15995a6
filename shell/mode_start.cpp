/*
 * Prepares the store and the match counters for each way into a match and hands back the name of
 * the scene to enter; nothing here changes the scene. Order matters where characters are picked:
 * `ChooseOpponent` excludes the stored `CharacterPlay`, so the player's character has to be
 * settled before it runs. The ladder and bracket passed in are only read, since their progress is
 * advanced elsewhere, at the end of a match.
 */
#include "shell/mode_start.h"

#include <algorithm>

#include "shell/roster.h"
#include "shell/stored_settings.h"

namespace game {

void ResetMatch(Game& game) {
    game.Round = 1;
    game.PlayerOne = 0;
    game.PlayerTwo = 0;
}

void FadeOutMenuMusic(Game& game) { game.engine.audio->fadeOut(1, 1500); }

std::string CourtScene(Game& game, const std::string& base) {
    return base + StoredControlType(game.scores());
}

std::string StartSingleMatch(Game& game) {
    ResetMatch(game);
    ChooseOpponent(game);
    auto& box = game.scores();
    box.store("GameType", std::string("Single"));
    box.store("FirstGame", false);
    box.save();
    return CourtScene(game, "game");
}

std::string StartTwoPlayerMatch(Game& game) {
    ResetMatch(game);
    ChooseOpponent(game);
    auto& box = game.scores();
    box.store("FirstGame", false);
    box.save();
    return CourtScene(game, "game2");
}

std::string StartTwoPlayerRematch(Game& game) {
    ResetMatch(game);
    ChoosePlayCharacter(game);
    ChooseOpponent(game);
    return CourtScene(game, "game2");
}

std::string StartFirstPractice(Game& game) {
    auto& box = game.scores();
    const int chosen = StoredWhole(box, "Character");  // 0, the random character, plays 1 here
    // Stored before `ChooseOpponent` below, which would otherwise exclude whichever character an
    // earlier match left in `CharacterPlay`.
    box.store("CharacterPlay", static_cast<double>(chosen >= 1 ? chosen : 1));
    box.save();
    ChooseOpponent(game);
    ResetMatch(game);
    return CourtScene(game, "gametutorial");
}

std::string StartPractice(Game& game) {
    ChoosePlayCharacter(game);
    ChooseOpponent(game);
    ResetMatch(game);
    return CourtScene(game, "gametutorial");
}

std::string OpenTournament(Game& game) {
    auto& box = game.scores();
    box.store("FirstGame", false);
    box.save();
    return "tournament";
}

std::string OpenArcade(Game& game) {
    auto& box = game.scores();
    box.store("Arcade", eng::Value{});
    box.store("FirstGame", false);
    box.save();
    return "arcade";
}

std::string StartArcadeMatch(Game& game, const ArcadeLadder& ladder) {
    auto& box = game.scores();
    // A completed ladder has level 7, which clamps to 6 and so picks players[5], the boss, instead
    // of reading past the array.
    const int level = std::clamp(ladder.level, 1, 6);
    box.store("opCharacter", static_cast<double>(ladder.players[level - 1]));
    box.save();
    ResetMatch(game);
    box.store("GameType", std::string("Arcade"));
    box.save();
    return CourtScene(game, "game");
}

std::string StartTournamentMatch(Game& game, const TournamentBracket& bracket) {
    auto& box = game.scores();
    // A finished bracket is at stage 5, whose list has a single entry and so no opponent at index
    // 1; the clamp uses stage 4, the final, instead. A bracket with fewer lists than its stage
    // needs makes at() throw.
    const auto& current = bracket.stages.at(std::clamp(bracket.stage, 1, 4) - 1);
    box.store("CharacterPlay", static_cast<double>(bracket.stages.at(0).at(0)));
    box.store("opCharacter", static_cast<double>(current.at(1)));
    box.save();
    ResetMatch(game);
    box.store("GameType", std::string("Tournament"));
    box.save();
    return CourtScene(game, "game");
}

std::string ReplayLostMatch(Game& game) {
    ResetMatch(game);
    auto& box = game.scores();
    const std::string type = eng::asText(box.retrieve("GameType"));
    if (type == "Tournament") {
        // A defeat ends with `Tournament` at 5, which no longer tells the stage that was lost, so
        // the number comes from `CurTournament`. Lists of later stages stay stored until the next
        // advance overwrites them.
        box.store("Tournament", box.retrieve("CurTournament"));
        box.save();
    } else if (const int level = StoredExactWhole(box, "Arcade"); type == "Arcade" && level > 0) {
        // `AdvanceArcade` has already counted the lost match: a defeat at level 3 left 4 in the
        // store, and this puts 3 back.
        box.store("Arcade", static_cast<double>(level - 1));
        box.save();
    }
    return CourtScene(game, "game");
}

}  // namespace game
