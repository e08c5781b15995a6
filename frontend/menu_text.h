#pragma once
// Interim: the menu's embossed-text look until the shared one lands in shell/.
#include <memory>
#include <string>

#include "engine/display.h"

namespace game {

inline std::shared_ptr<eng::EmbossedText> NewMenuText(eng::Group* parent, const std::string& text, double x, double y,
                                                      double size, double width, eng::Align align = eng::Align::Center) {
    auto t = eng::newEmbossedText(parent, text, x, y, size, true, width, align);
    t->highlight = {0, 0, 0, 1};
    t->highlightAlpha = 0.5;
    t->shadow = {1, 1, 1, 1};
    t->shadowAlpha = 0;
    return t;
}

}  // namespace game
