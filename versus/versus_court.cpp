#include "versus/versus_court.h"

#include "court/top_sprites.h"
#include "versus/versus_tuning.h"

namespace versus {

court::Side& SideOf(VersusState& s, int side) { return side == 2 ? s.Top : s.Bottom; }

namespace {

std::shared_ptr<eng::Rect> touchPad(VersusState& s, const char* name, double y) {
    auto pad = eng::newRect(s.SceneGroup.get(), 160, y, 2000, 2000);
    pad->name = name;
    pad->fill.color = {0.1, 0.1, 0.1, 1};
    pad->alpha = 0.01;  // unseen but still taking touches
    return pad;
}

}  // namespace

void BuildTouchPadsAndBodies(VersusState& s) {
    s.Bottom.id = 1;
    s.Top.id = 2;
    s.Bottom.tuning = VersusTuning(s.control, 1);
    s.Top.tuning = VersusTuning(s.control, 2);
    // The pads meet on the screen's y 240, which every camera pose keeps on the net line.
    s.Bottom.TouchPad = touchPad(s, "TouchPad", 1240);
    court::BuildSideBodies(s, s, s.Bottom, 160, kBottomStartY);
    s.Top.TouchPad = touchPad(s, "Player2TouchPad", -760);
    court::BuildSideBodies(s, s, s.Top, 160, kTopStartY);
}

void BuildPlayerSprites(VersusState& s) {
    court::BuildSheetsAndPlayerSprites(s, s, s.Bottom);
    court::BuildTopSprites(s, s, s.Top, 160, kTopStartY);
    s.Bottom.Sprite->fields["myID"] = 1;
    s.Top.Sprite->fields["myID"] = 2;
}

}  // namespace versus
