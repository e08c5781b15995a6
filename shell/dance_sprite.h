#pragma once
// A character's dance sheet, and the dancing figure over its black silhouette that the menu-type
// screens show.
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace game {

// The sheet images/dance + the character number: 9 frames of 400 × 260.
eng::ImageSheet DanceSheet(int character);
// "still" (frame 1) and "jump" (frames 1 to 9 in 450 ms), both looping.
const std::vector<eng::Sequence>& DanceSequences();

struct Dancer {
    std::shared_ptr<eng::Sprite> silhouette, figure;
};

// Both at half scale playing "jump": the silhouette (black, alpha 0.2) 5 points right of and below
// the figure at (x, y). The silhouette is inserted first, so it is drawn under the figure.
Dancer NewDancer(eng::Group* parent, int character, double x, double y);

}  // namespace game
