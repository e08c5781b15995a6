/*
 * Settles which court style a match uses and draws it. RotateCourt turns the stored number into
 * look.Court, and BuildBackdropAndShapes takes its colours and pattern from that field, so the
 * rotation has to run before the build. The backdrop and the shapes share one composed group,
 * while the stadium goes straight into CourtGroup and covers only what was added there before it.
 */
#include "court/court_look.h"

#include "shell/stored_settings.h"

namespace court {

const std::array<CourtStyle, kCourtStyleCount + 1>& CourtStyles() {
    // A row's position is the number kept in the store, so reordering rows changes what a saved
    // `Court` shows. Raising kCourtStyleCount without adding a row leaves a zeroed one whose
    // pattern is null, which NewBackdrop would append to a string.
    static const std::array<CourtStyle, kCourtStyleCount + 1> table{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {100, 225, 0, 0, 150, 255, 0, 190, 255, "fill2.png"},
        {0, 170, 255, 0, 140, 255, 0, 190, 255, "fill1.png"},
        {0, 240, 40, 0, 200, 30, 0, 220, 30, "fill3.png"},
        {255, 160, 40, 255, 120, 0, 255, 200, 110, "fill4.png"},
        {0, 150, 255, 140, 0, 255, 0, 130, 230, "fill5.png"},
        {150, 240, 5, 140, 0, 255, 100, 0, 200, "fill6.png"},
        {255, 120, 50, 0, 255, 60, 220, 100, 40, "fill7.png"},
        {140, 0, 255, 0, 140, 255, 160, 60, 255, "fill1.png"},
        {160, 160, 160, 255, 50, 100, 190, 190, 190, "fill2.png"},
        {255, 190, 100, 0, 150, 255, 230, 160, 70, "fill3.png"},
        {180, 180, 180, 0, 140, 255, 0, 100, 200, "fill4.png"},
        {0, 255, 60, 255, 150, 0, 255, 120, 0, "fill5.png"},
        {0, 150, 255, 150, 230, 5, 255, 120, 0, "fill6.png"},
        {0, 190, 255, 150, 230, 0, 0, 160, 240, "fill6.png"},
    }};
    return table;
}

const CourtStyle& CourtStyleFor(int court) {
    if (court < 1 || court > kCourtStyleCount) court = 1;
    return CourtStyles()[court];
}

int NextCourt(int storedCourt, double round) {
    const bool valid = storedCourt >= 1 && storedCourt <= kCourtStyleCount;
    // With 14 stored, Round 1 gives 1, and Round 2 then finds that 1 and keeps it. The step
    // depends on the stored value, so a second call in Round 1 moves on by another style.
    if (round == 1) {
        if (!valid) return 1;
        return storedCourt >= kCourtStyleCount ? 1 : storedCourt + 1;
    }
    return valid ? storedCourt : 1;
}

void RotateCourt(CourtContext& c, CourtLook& look) {
    auto& box = c.scores();
    look.Court = NextCourt(game::StoredWhole(box, "Court"), c.game.Round);
    // Written back in later rounds too, so an out-of-range number in the store is replaced by 1.
    box.store("Court", static_cast<double>(look.Court));
    box.save();
}

static eng::Color rgb(double r, double g, double b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }

std::array<std::shared_ptr<eng::Rect>, 2> NewBackdrop(eng::Group& parent, const CourtStyle& st) {
    auto solid = eng::newRect(&parent, 160, 240, 1000, 1000);
    solid->name = "Backdrop1";
    solid->fill.color = rgb(st.r, st.g, st.b);

    // The pattern tiles in squares of 0.4 of the rectangle, corrected by its aspect ratio.
    auto pattern = eng::newRect(&parent, 160, 240, 1000, 1000);
    pattern->name = "Backdrop2";
    pattern->fill.type = eng::Paint::Type::Image;
    pattern->fill.image = std::string("images/") + st.pattern;
    pattern->fill.repeat = true;
    double sx = 1, sy = 1;
    // At 1000 x 1000 both factors are 1. A rectangle 500 wide and 1000 high would get sx = 2, so a
    // tile would be 0.8 of 500 by 0.4 of 1000, which is 400 both ways.
    if (pattern->width <= pattern->height) sx = pattern->height / pattern->width;
    else sy = pattern->width / pattern->height;
    pattern->fill.scaleX = 0.4 * sx;
    pattern->fill.scaleY = 0.4 * sy;
    pattern->alpha = 0.04;
    return {solid, pattern};
}

void BuildBackdropAndShapes(CourtContext& c, CourtLook& look) {
    const CourtStyle& st = CourtStyleFor(look.Court);
    // None of these move or change during a game: drawn as one picture, which the camera moves.
    auto group = eng::newGroup(c.CourtGroup.get());
    group->name = "CourtLook";
    group->composed = true;
    auto* court = group.get();

    const auto backdrop = NewBackdrop(*court, st);
    look.Backdrop[1] = backdrop[0];
    look.Backdrop[2] = backdrop[1];

    // Creation order is drawing order. The inner court is 30 smaller each way than the outer,
    // which leaves a 15 wide border showing all round.
    auto outer = eng::newRoundedRect(court, 160, 240, 326, 426, 30);
    outer->name = "CourtOuter";
    outer->fill.color = rgb(st.r3, st.g3, st.b3);
    look.CourtShapes[1] = outer;
    auto inner = eng::newRoundedRect(court, 160, 240, 296, 396, 20);
    inner->name = "CourtInner";
    inner->fill.color = rgb(st.r2, st.g2, st.b2);
    look.CourtShapes[2] = inner;
    auto shade = eng::newImage(court, "images/shadow.png", 160, 240, 400, 500);
    shade->name = "CourtShading";
    look.CourtShapes[3] = shade;
}

void BuildStadium(CourtContext& c, CourtLook& look) {
    look.Stadium = eng::newImage(c.CourtGroup.get(), "images/stadium.png", 160, 240, 1000, 1100);
    look.Stadium->name = "Stadium";
}

}  // namespace court
