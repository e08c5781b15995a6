#pragma once
// The end of a tournament: the champion dancing on its plate, and the cup, which rocks once the
// tournament is over and stands still until then.
#include <memory>

#include "engine/engine.h"

namespace frontend {

// The champion's plate (the player's plate when playerPlate), name, silhouette and figure.
void DrawChampion(eng::Group* bracket, int champion, bool playerPlate);

// "images/cup.png": upright at (160, 240) while the tournament runs; once over, at (200, 220)
// tilted 15° and rocking to 5° and back, 225 ms each way, for as long as scope lives.
std::shared_ptr<eng::Image> NewCup(eng::Engine& engine, eng::Scope& scope, eng::Group* bracket, bool over);

}  // namespace frontend
