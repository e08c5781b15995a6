#include "shell/embossed_text.h"

#include <algorithm>

namespace game {

namespace {
constexpr double kReadableLabelSize = 8;  // points of the 320-point canvas
}  // namespace

std::shared_ptr<eng::EmbossedText> NewEmbossedText(eng::Group* parent, const std::string& text, double x, double y,
                                                   double fontSize, double wrapWidth, eng::Align align) {
    auto t = eng::newEmbossedText(parent, text, x, y, fontSize, true, wrapWidth, align);
    t->fill.color = {1, 1, 1, 1};
    t->highlight = {0, 0, 0, 1};
    t->highlightAlpha = 0.5;
    t->shadowAlpha = 0;
    // A wrapped label shrinks rather than split a word, but stays large enough to read on a phone.
    if (wrapWidth > 0) t->minFontSize = std::min(fontSize, std::max(kReadableLabelSize, fontSize * 0.7));
    return t;
}

}  // namespace game
