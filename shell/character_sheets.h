#pragma once
// The image sheets the screens draw the characters and the scoreboard digits from: a character's
// court sheet with its sequences, and the number sheet.
#include <vector>

#include "engine/display.h"

namespace game {

// The court sheet images/player<n>.png: 40 frames of 400 × 400; a number outside 1..30 shows
// character 1.
eng::ImageSheet CharacterSheet(int character);
// "idle", "lose", "win", the two runs and the two hits (hitMs: the length of a hit).
std::vector<eng::Sequence> CharacterSequences(double hitMs = 180);

// The number sheet images/numbersscore.png: 16 frames of 50 × 50, one a sequence: "0" to "9", "-", ":", "A",
// "I", "P" and "nil".
eng::ImageSheet ScoreDigitSheet();
std::vector<eng::Sequence> ScoreDigitSequences();

}  // namespace game
