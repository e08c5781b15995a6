#include "tutorial/practice_opponent.h"

#include <algorithm>

#include "court/aimed_return.h"
#include "court/top_sprites.h"

namespace tutorial {

namespace {

constexpr double kSideStep = 2 * 4;  // twice the computer's fixed speed of 4
constexpr double kBackmost = 40;     // the deepest the computer ever stands

// A step back, never past the back line: the glide to the start spot writes y too, and its first
// frames lie less than a step in front of it.
void walkBack(eng::DisplayObject& opp) {
    if (opp.y > kBackmost) opp.y = std::max(kBackmost, opp.y - 1);
}

}  // namespace

void BuildPracticeOpponent(PracticeState& s) {
    auto* court = s.CourtGroup.get();
    eng::ObjectPtr look;
    if (const char* image = s.Tuning.computerImage) look = eng::newImage(court, image, 160, 60, 100, 100);
    else look = eng::newCircle(court, 160, 60, 50);
    court::BuildComputerBody(s, s, s, s.Top, look, s.Tuning.computerRadius);
}

void PracticeOpponentFrame(PracticeState& s) {
    auto& opp = *s.Top.Opponent.obj;
    const double bx = s.Ball->x, by = s.Ball->y;
    if (s.BallVY < -10) {
        if (s.BallVX < 0 && s.Top.oppdir != 1) {
            s.Top.oppdir = 1;
            court::SetSideSequence(s.Top, "rightrun");
        } else if (s.BallVX >= 0 && s.Top.oppdir != -1) {
            s.Top.oppdir = -1;
            court::SetSideSequence(s.Top, "leftrun");
        }
        if (opp.x > bx + 4) {
            if (s.Top.Sprite->rotation > -21) court::SetSideRotation(s.Top, s.Top.Sprite->rotation - 2);
            opp.x -= kSideStep;
        }
        if (opp.x < bx - 4) {
            if (s.Top.Sprite->rotation < 21) court::SetSideRotation(s.Top, s.Top.Sprite->rotation + 2);
            opp.x += kSideStep;
        }
        // It never advances toward the net: it holds its depth while a ball comes from below.
        if (!(opp.y < by && opp.y < 176)) walkBack(opp);
    } else {
        walkBack(opp);
    }
}

void OnPracticeOpponentContact(PracticeState& s) {
    // The gate of the course: only a rally's first four contacts reach the computer's racket.
    if (s.TutRallyCount < 0 || s.TutRallyCount > 3) return;
    s.TutRallyCount += 1;
    if (!s.AllowHit(2)) return;
    s.SetAllowHit(2, false);
    s.SetAllowHit(1, true);

    // Every return flies at 500 + 50, without trail or whoosh.
    court::AimedReturn(s, s.Bottom, s.Top);
    s.engine.trace.emit("tutorial.return", {{"count", s.TutRallyCount}});
}

}  // namespace tutorial
