/*
 * Keeps the permission to hit as a number on each side's hitting body, so a side without a body,
 * or a side other than 1 and 2, may not hit and ignores changes.
 */
#include "court/court_state.h"

#include "shell/voices.h"

namespace court {

bool FieldFlag(const eng::ObjectPtr& o, const char* key) {
    if (!o) return false;
    auto it = o->fields.find(key);
    return it != o->fields.end() && it->second != 0;
}

void CourtState::playEffect(const eng::Sound& snd, int channel) { game::PlayEffect(game, SoundOn, snd, channel); }

bool CourtState::AllowHit(int side) const { return side >= 1 && side <= 2 && FieldFlag(Hitters[side], "AllowHit"); }

void CourtState::SetAllowHit(int side, bool on) {
    if (side >= 1 && side <= 2 && Hitters[side]) Hitters[side]->fields["AllowHit"] = on ? 1 : 0;
}

}  // namespace court
