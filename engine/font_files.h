#pragma once
// Finds the game's font files through fontconfig, wherever the system keeps them.
#include <string>

namespace eng {

// The file of the installed face of that family and style ("Book", "Bold", ...); empty when
// fontconfig has no face of that family (it would otherwise offer a look-alike).
std::string findFontFile(const std::string& family, const std::string& style);

}  // namespace eng
