#pragma once
// The two firework effects, drawn into `levelGroup` above every scene. Nothing cancels a running
// effect; the results screens only stop launching and hide the layer.
#include "shell/game.h"

namespace game {

// One rocket from the bottom centre, bursting into 40 sparks of one colour.
void ShootFirework(Game& game);
// One fountain of 40 sparks of mixed colours near the bottom edge, over about 400 ms.
void StartSprayer(Game& game);

// Start-up: the two emitters and `levelGroup` (inserted into parent above the scenes' view).
void CreateFireworksLayer(Game& game, eng::Group& parent);

}  // namespace game
