#pragma once
// The string table the screens share: one text per tag and language code. All constant.
#include <string>
#include <vector>

namespace game {

// The text of tag in the language of code, or "" when the tag or the code is unknown (case matters).
std::string GetTranslation(const std::string& code, const std::string& tag);

// Every tag the string table holds, in table order (for checks and tests).
std::vector<std::string> TranslationTags();

}  // namespace game
