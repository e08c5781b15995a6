/*
 * The stored language is read on every call, so a changed setting affects only paths built
 * afterwards.
 */
#include "shell/localized_image.h"

#include "shell/roster.h"
#include "shell/stored_settings.h"

namespace game {

std::string LocalizedImage(const eng::Box& scores, const std::string& name) {
    return "images/" + LanguageCode(StoredWhole(scores, "Language")) + "/" + name;
}

}  // namespace game
