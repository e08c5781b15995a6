#pragma once
// "more": the maker's more-games page in a web pop-up, with a back button to the menu.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "shell/game.h"

namespace game {

std::unique_ptr<eng::Scene> makeMoreScene(Game& game);

// The store page a more-games link opens, or nothing when the address is not such a link or its
// package suffix is not a plain package name (letters, digits, '_' and '.', starting with a letter).
std::optional<std::string> StoreLinkFor(const std::string& address);

}  // namespace game
