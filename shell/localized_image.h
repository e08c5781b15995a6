#pragma once
// Images that carry words lie in one folder per language code.
#include <string>

#include "engine/store.h"

namespace game {

// "images/" + the code of the stored `Language` + "/" + name, e.g. "images/FR/butcontinue.png";
// a `Language` outside 1..12 uses the English folder.
std::string LocalizedImage(const eng::Box& scores, const std::string& name);

}  // namespace game
