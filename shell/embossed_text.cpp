/*
 * Creates the text through the engine, then sets the shared colours and opacities on it; place,
 * size, wrapping and alignment stay with the caller.
 */
#include "shell/embossed_text.h"

namespace game {

std::shared_ptr<eng::EmbossedText> NewEmbossedText(eng::Group* parent, const std::string& text, double x, double y,
                                                   double fontSize, double wrapWidth, eng::Align align) {
    auto t = eng::newEmbossedText(parent, text, x, y, fontSize, true, wrapWidth, align);
    t->fill.color = {1, 1, 1, 1};
    t->highlight = {0, 0, 0, 1};
    t->highlightAlpha = 0.5;
    t->shadowAlpha = 0;
    return t;
}

}  // namespace game
