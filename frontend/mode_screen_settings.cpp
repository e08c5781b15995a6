/*
 * Reads the sound switch and the language code from the store without changing anything there.
 */
#include "frontend/mode_screen_settings.h"

#include "shell/roster.h"
#include "shell/stored_settings.h"

namespace frontend {

ModeScreenSettings ReadModeScreenSettings(const eng::Box& box) {
    return {eng::asBool(box.retrieve("SoundOn")), game::LanguageCode(game::StoredWhole(box, "Language"))};
}

}  // namespace frontend
