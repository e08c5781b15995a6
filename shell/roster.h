#pragma once
// The character roster and the language list the screens share. All constant.
#include <array>
#include <string>
#include <vector>

#include "shell/game.h"

namespace game {

inline constexpr int kCharacterCount = 30;

// The 30 characters, number n at index n - 1.
const std::array<Character, kCharacterCount>& Roster();

// The record of character number 1..30; any other number gives an empty record (no name, voice m),
// so a damaged store value never indexes out of the table.
const Character& characters(int number);

// A character's name as the screens show it: upper case, spaces kept ("PINK NINJA").
std::string DisplayName(int number);

// Language index 1..12 (the stored `Language`) -> code, in this order:
// EN FR DE ES IT RU PT NL JP CS CN ID.
const std::array<std::string, 12>& LanguageCodes();

// The code for a stored `Language`; an index outside 1..12 falls back to "EN".
const std::string& LanguageCode(double languageIndex);

// The pieces of text between occurrences of sep, the last piece included ("" gives one empty piece).
std::vector<std::string> split(const std::string& text, const std::string& sep);

// Coins needed to unlock a character: 200 for 1..20, 2000 above.
int UnlockPrice(int character);

// `CharacterPlay` := the stored `Character` when above 0, else a random unlocked character.
// Stored, saved and returned.
int ChoosePlayCharacter(Game& game);

// `opCharacter` := a random unlocked character other than `CharacterPlay`. Stored, saved, returned.
// With no other unlocked character, a random other character of 1..20 stands in.
int ChooseOpponent(Game& game);

}  // namespace game
