#pragma once
// The start screen of a match's first game: a start button between the two halves and, on each
// side, a hint to tap the character to change it.
#include "versus/versus_state.h"

namespace versus {

// The button and both hints, above the court and below the fade-in.
void BuildStartScreen(VersusState& s);
// First game: the button starts the intro; a tap on a character moves it on.
void ListenToStartScreen(VersusState& s);
// Later games: built but never seen.
void HideStartScreen(VersusState& s);
// The first game's start button has not been released yet.
bool WaitingForStart(const VersusState& s);

// The lowest unlocked character above current, or 1 when there is none.
int NextUnlockedCharacter(const eng::Box& scores, int current);

// The side's character becomes number: sprite and shadow rebuilt from its sheet, stored and saved.
void ChangeCharacter(VersusState& s, int side, int number);

}  // namespace versus
