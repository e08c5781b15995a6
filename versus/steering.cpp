#include "versus/steering.h"

#include "court/side.h"
#include "versus/start_screen.h"
#include "versus/versus_court.h"

namespace versus {

int HalfAt(double y) { return y >= 240 ? 1 : 2; }

namespace {

int ownerOf(const VersusState& s, int touch) {
    for (int side : {1, 2})
        if (s.SteeringTouch[side] == touch) return side;
    return 0;
}

// One event of one finger, whichever pad it came through.
void routeTouch(VersusState& s, const eng::TouchEvent& e) {
    if (e.phase == eng::TouchPhase::Began) {
        const int side = HalfAt(e.y);
        // A second finger in a half that is already steered is ignored. So is a finger on the start
        // screen: the start button takes the focus of its touches, and its lift never comes here.
        if (s.ended || WaitingForStart(s) || s.SteeringTouch[side] != 0 || ownerOf(s, e.id) != 0) return;
        s.SteeringTouch[side] = e.id;
        // A finger that comes down while play is off is still this half's; its drag starts once play is on.
        s.SteeringUnstarted[side] = !s.PlayEnabled;
        court::OnCourtTouch(s, SideOf(s, side), e);
        return;
    }
    const int side = ownerOf(s, e.id);
    if (side == 0) return;
    if (e.phase == eng::TouchPhase::Moved && s.SteeringUnstarted[side] && s.PlayEnabled && !s.ended) {
        s.SteeringUnstarted[side] = false;
        eng::TouchEvent began = e;
        began.phase = eng::TouchPhase::Began;
        court::OnCourtTouch(s, SideOf(s, side), began);
    }
    if (e.phase == eng::TouchPhase::Ended || e.phase == eng::TouchPhase::Cancelled) {
        s.SteeringTouch[side] = 0;
        s.SteeringUnstarted[side] = false;
    }
    court::OnCourtTouch(s, SideOf(s, side), e);
}

}  // namespace

bool OnPadTouch(VersusState& s, int pad, const eng::TouchEvent& e) {
    // The two pads overlap on the line; each event is taken once, by the pad of its half.
    if (HalfAt(e.y) == pad) routeTouch(s, e);
    return false;
}

void ListenToPads(VersusState& s) {
    s.touchListener =
        s.keep(s.Bottom.TouchPad->addTouchListener([&s](const eng::TouchEvent& e) { return OnPadTouch(s, 1, e); }));
    s.touchListener2 =
        s.keep(s.Top.TouchPad->addTouchListener([&s](const eng::TouchEvent& e) { return OnPadTouch(s, 2, e); }));
}

}  // namespace versus
