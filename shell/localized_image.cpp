/*
 * Reads the stored language at each call, so a change applies to the next path built.
 */
#include "shell/localized_image.h"

#include "shell/roster.h"

namespace game {

std::string LocalizedImage(const eng::Box& scores, const std::string& name) {
    return "images/" + LanguageCode(eng::asNumber(scores.retrieve("Language"))) + "/" + name;
}

}  // namespace game
