#pragma once
// The look of the menu-type screens' texts: embossed, bold, white, with a black highlight at half
// opacity and no shadow.
#include <memory>
#include <string>

#include "engine/display.h"

namespace game {

std::shared_ptr<eng::EmbossedText> NewEmbossedText(eng::Group* parent, const std::string& text, double x, double y,
                                                   double fontSize, double wrapWidth = 0,
                                                   eng::Align align = eng::Align::Center);

}  // namespace game
