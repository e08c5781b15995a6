#pragma once
// The defaults of the box "scores", written group by group: a group is written only when its
// test key is absent, and then every key of it is written. A key whose stored value was damaged
// (null, a list) gets its own default back, alone.
#include "engine/store.h"

namespace game {

// Writes the missing groups into box; does not save (start-up saves once, later).
void WriteDefaultGroups(eng::Box& box);

}  // namespace game
