#pragma once
// The court's look: the style table, the per-match style rotation, the backdrop with its pattern,
// the court shapes and the stadium over everything.
#include <array>
#include <memory>

#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

// What the court looks like: its style, the backdrop, the shapes, the stadium and the cover that
// clears at the start.
struct CourtLook {
    int Court = 1;
    std::array<std::shared_ptr<eng::Rect>, 3> Backdrop;  // [1] solid, [2] pattern
    std::array<eng::ObjectPtr, 4> CourtShapes;          // [1] outer, [2] inner, [3] shading
    std::shared_ptr<eng::Image> Stadium;
    std::shared_ptr<eng::Rect> FadeIn;
};

// One court style: the colours of the backdrop, the inner and the outer court (0 to 255) and the
// backdrop's repeating pattern under "images/".
struct CourtStyle {
    double r, g, b;     // backdrop
    double r2, g2, b2;  // inner court
    double r3, g3, b3;  // outer court
    const char* pattern;
};

inline constexpr int kCourtStyleCount = 14;

// Rows 1..14; row 0 is unused so the stored `Court` indexes directly.
const std::array<CourtStyle, kCourtStyleCount + 1>& CourtStyles();

// The style for a stored `Court`; anything outside 1..14 falls back to style 1.
const CourtStyle& CourtStyleFor(int court);

// The court style of the match from the stored one as the ranged reader gives it (0 for none): in
// the first game none becomes 1 and any other advances by one, 14 wrapping to 1; later games keep
// it, or 1 for none.
int NextCourt(int storedCourt, double round);

// Reads, advances (at `Round` 1), stores and saves `Court`; sets the look's Court.
void RotateCourt(CourtContext& c, CourtLook& look);

// The backdrop of a style into parent, centred on (160, 240): the solid colour and over it the
// faint repeating pattern.
std::array<std::shared_ptr<eng::Rect>, 2> NewBackdrop(eng::Group& parent, const CourtStyle& st);

// Into CourtGroup, in one composed group, bottom first: Backdrop [1] and [2], CourtShapes [1] to [3].
void BuildBackdropAndShapes(CourtContext& c, CourtLook& look);
// The stadium image, the top child of CourtGroup.
void BuildStadium(CourtContext& c, CourtLook& look);

}  // namespace court
