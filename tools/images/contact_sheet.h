#pragma once
// A contact sheet: every generated image as a labelled thumbnail on one PNG, for eyeballing the set.
#include <string>
#include <vector>

namespace imagegen {

bool writeContactSheet(const std::string& assetsDir, const std::vector<std::string>& paths, const std::string& file);
// Every character's overhead frame 1, upright and turned by 180 (as the near player is drawn), beside
// its front view frame 1: the two views must agree and the overhead one read either way up.
bool writeCharacterSheet(const std::string& assetsDir, int characters, const std::string& file);

}  // namespace imagegen
