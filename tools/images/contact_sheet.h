#pragma once
// A contact sheet: every generated image as a labelled thumbnail on one PNG, for eyeballing the set.
#include <string>
#include <vector>

namespace imagegen {

bool writeContactSheet(const std::string& assetsDir, const std::vector<std::string>& paths, const std::string& file);

}  // namespace imagegen
