/*
 * Builds a dancer from two sprites of one sheet, placed and started by the same helper, so that
 * the dark copy goes through the same moves as the figure.
 */
#include "shell/dance_sprite.h"

namespace game {

// The number goes into the path as given, without the fallback to 1 that CharacterSheet has.
eng::ImageSheet DanceSheet(int character) { return {"images/dance" + std::to_string(character) + ".png", 400, 260, 9}; }

const std::vector<eng::Sequence>& DanceSequences() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<eng::Sequence> sequences{
        {"still", {1}, 500, 0},
        {"jump", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 450, 0},
    };
    return sequences;
}

namespace {

std::shared_ptr<eng::Sprite> dancing(eng::Group* parent, int character, double x, double y) {
    auto sprite = eng::newSprite(parent, DanceSheet(character), DanceSequences());
    sprite->x = x;
    sprite->y = y;
    sprite->xScale = sprite->yScale = 0.5;
    sprite->setSequence("jump");
    sprite->play();
    return sprite;
}

}  // namespace

Dancer NewDancer(eng::Group* parent, int character, double x, double y) {
    Dancer d;
    d.silhouette = dancing(parent, character, x + 5, y + 5);
    d.silhouette->name = "silhouette";
    d.silhouette->effect.brightness = -1;
    d.silhouette->alpha = 0.2;
    d.figure = dancing(parent, character, x, y);
    d.figure->name = "dancer";
    return d;
}

}  // namespace game
