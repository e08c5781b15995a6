#pragma once
// Settings and progress as the rules may use them. A box written by hand or damaged can hold any
// number under any key; every stored number the scenes read passes through here, so only values
// within the key's range reach the game (and no float-to-integer conversion sees anything else).
#include <string>
#include <vector>

#include "engine/store.h"

namespace game {

// The stored number of key: whole-numbered keys are rounded down first; a value outside the key's
// range, not finite, of another type or absent reads as the key's fallback (its default, or 0 for
// "none"). A key without a range is a programming error and reads as 0.
double StoredInRange(const eng::Box& box, const std::string& key);
int StoredWhole(const eng::Box& box, const std::string& key);
// As StoredWhole, but a stored fraction reads as the fallback too: the progress records hold whole
// numbers only, so a fraction there is damage, not a value to round.
int StoredExactWhole(const eng::Box& box, const std::string& key);

// "" (the release swing) or "x" (the contact hit); anything else reads as "", so the stored value
// can only ever name a match scene that exists.
std::string StoredControlType(const eng::Box& box);

// Every key with a range, for the tests.
std::vector<std::string> RangedKeys();

}  // namespace game
