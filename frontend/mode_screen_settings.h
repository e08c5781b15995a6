#pragma once
// What the arcade and tournament screens read of the settings when they are built.
#include <string>

#include "engine/store.h"

namespace frontend {

struct ModeScreenSettings {
    bool SoundOn = false;
    std::string LanguageCode;  // the image folder and translation code of the stored `Language`
};

ModeScreenSettings ReadModeScreenSettings(const eng::Box& box);

}  // namespace frontend
