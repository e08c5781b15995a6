#include "versus/versus_court.h"

#include "court/top_sprites.h"

namespace versus {

court::SideTuning VersusTuning(bool releaseSwing, int side) {
    const bool bottom = side == 1;
    court::SideTuning t;  // the defaults are the release swing's
    t.releaseSwing = releaseSwing;
    t.rallyStep = 5 * 3;           // the two-player game always plays at difficulty 3
    t.softShotArmsReturn = false;  // there is no computer to answer a soft shot
    if (releaseSwing) {
        t.reachBehind = 50;
        t.whiffChannel = t.voiceChannel = bottom ? 10 : 6;
    } else {
        court::UseContactHit(t);
        t.reachRadius = 68;
        t.sparkTime = 400;
    }
    // Only player 1's release swing hits like the single match; every other hit pops and flashes
    // less, shows the court closer and whooshes sooner.
    if (!releaseSwing || !bottom) {
        t.popLo = 55;
        t.flashAlpha = 0.2;
        t.cameraScale = 0.65;
        t.whooshAbove = 850;
    }
    return t;
}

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
    s.Bottom.tuning = VersusTuning(s.releaseSwing(), 1);
    s.Top.tuning = VersusTuning(s.releaseSwing(), 2);
    // The pads meet on the screen's y 240, which every camera pose keeps on the net line.
    s.Bottom.TouchPad = touchPad(s, "TouchPad", 1240);
    court::BuildSideBodies(s, s.Bottom, 160, kBottomStartY);
    s.Top.TouchPad = touchPad(s, "Player2TouchPad", -760);
    court::BuildSideBodies(s, s.Top, 160, kTopStartY);
}

void BuildPlayerSprites(VersusState& s) {
    court::BuildSheetsAndPlayerSprites(s, s, s.Bottom);
    court::BuildTopSprites(s, s, s.Top, 160, kTopStartY);
    s.Bottom.Sprite->fields["myID"] = 1;
    s.Top.Sprite->fields["myID"] = 2;
}

}  // namespace versus
