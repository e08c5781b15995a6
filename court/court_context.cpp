/*
 * Reads object fields as flags, with null and missing keys giving false, and plays effects under
 * the SoundOn setting.
 */
#include "court/court_context.h"

#include "shell/voices.h"

namespace court {

bool FieldFlag(const eng::ObjectPtr& o, const char* key) {
    if (!o) return false;
    auto it = o->fields.find(key);
    return it != o->fields.end() && it->second != 0;
}

void CourtContext::playEffect(const eng::Sound& snd, int channel) { game::PlayEffect(game, SoundOn, snd, channel); }

}  // namespace court
