#pragma once
// How each mode starts: the globals and store writes that the screens leading into a match share.
// Each start returns the scene to enter; the caller plays its click, fades the menu music where
// its screen does, and enters the scene.
#include <string>

#include "shell/game.h"
#include "shell/progress_records.h"

namespace game {

// Every match starts at game 1 with no games won: `Round` 1, `PlayerOne` and `PlayerTwo` 0.
void ResetMatch(Game& game);

// Channel 1 fades out over 1500 ms, as every menu-type screen does before entering a court.
void FadeOutMenuMusic(Game& game);

// base ("game", "game2", "gametutorial") followed by the stored `ControlType`.
std::string CourtScene(Game& game, const std::string& base);

// The menu's single match: `ResetMatch`, `ChooseOpponent`, `GameType` "Single", `FirstGame`
// false, saved. The player's character is the `CharacterPlay` already stored. "game…".
std::string StartSingleMatch(Game& game);

// The menu's two-player match: as the single match but no `GameType` is written. "game2…".
std::string StartTwoPlayerMatch(Game& game);

// The two-player results screen's rematch: `ResetMatch`, `ChoosePlayCharacter`, `ChooseOpponent`.
// "game2…".
std::string StartTwoPlayerRematch(Game& game);

// The menu's Play while the course has not been completed: `CharacterPlay` := the stored
// `Character` when above 0, else 1 (no draw), saved; `ChooseOpponent`; `ResetMatch`.
// "gametutorial…".
std::string StartFirstPractice(Game& game);

// The settings panel's Practice: `ChoosePlayCharacter`, `ChooseOpponent`, `ResetMatch`.
// "gametutorial…".
std::string StartPractice(Game& game);

// The menu's tournament button: `FirstGame` false, saved; the stored tournament stays. "tournament".
std::string OpenTournament(Game& game);

// The menu's arcade button: `Arcade` removed, so the screen builds a new ladder; `FirstGame`
// false, saved. "arcade".
std::string OpenArcade(Game& game);

// The arcade's Play: `opCharacter` := the ladder's entry for its level, saved; `ResetMatch`;
// `GameType` "Arcade", saved. "game…".
std::string StartArcadeMatch(Game& game, const ArcadeLadder& ladder);

// The tournament's Play: `CharacterPlay` := entry 1 of stage 1 (the tournament's own player),
// `opCharacter` := entry 2 of the current stage, saved; `ResetMatch`; `GameType` "Tournament",
// saved. "game…".
std::string StartTournamentMatch(Game& game, const TournamentBracket& bracket);

// The results screen's rematch after a lost arcade or tournament match: `ResetMatch`; the record
// is set back to the match just lost (`Tournament` := `CurTournament`, or `Arcade` − 1), saved;
// the characters and `GameType` stay. "game…".
std::string ReplayLostMatch(Game& game);

}  // namespace game
