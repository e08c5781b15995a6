// The shared press look: what counts as a press, a release inside, and which click plays where.
#include <gtest/gtest.h>

#include "shell/button.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::Running;
using Phase = eng::TouchPhase;

// One touch event, in screen coordinates. The id defaults to finger 1, so a row names it just
// where a second finger takes part.
struct Step {
    Phase phase;
    double x, y;
    int id = 1;
};

// What a run of steps left behind, copied out so that it can be checked after the game that
// produced it is gone.
struct Outcome {
    int actions = 0;
    std::vector<int> clickChannels;
    std::vector<double> scales;  // the button's scale after each step
    bool focusLeft = false;      // no touch holds the focus at the end
};

// A 120 × 120 button at (160, 300) in a group moved by (10, 20), with a hit box of 50 × 40.
Outcome press(const std::vector<Step>& steps, game::ButtonOptions options = {}, bool soundOn = true) {
    Running r(shelltest::freshDir("button"));
    r.start();
    r.runMs(50);
    r.game->scores().store("SoundOn", soundOn);
    auto group = eng::newGroup(r.game->rootGroup.get());
    group->x = 10;
    group->y = 20;
    // Position is the centre, to which the group's offset is added: 150 + 10 = 160 and 280 + 20 =
    // 300. A hit test that ignored the offset would end at y = 320 and miss the return to (200,
    // 330) in the table below.
    auto button = eng::newRect(group.get(), 150, 280, 120, 120);
    // On screen the hit box spans 110 to 210 across and 260 to 340 down, while the image reaches
    // 220. The release at x = 215 relies on that gap.
    options.halfWidth = 50;
    options.halfHeight = 40;
    Outcome out;
    eng::Handle h = game::AttachButton(*r.game, button, options, [&out] { ++out.actions; });
    // Sounds already in the trace are skipped, so that just those caused by the steps are checked.
    const size_t soundsBefore = r.of("sound").size();
    for (const auto& s : steps) {
        r.engine->input.queueTouch(s.id, s.phase, s.x, s.y);
        // A frame for each step lets the touch be handled before the scale is read, so scales[i]
        // belongs to steps[i].
        r.engine->frame();
        out.scales.push_back(button->xScale);
        EXPECT_EQ(button->xScale, button->yScale);
    }
    const auto sounds = r.of("sound");
    for (size_t i = soundsBefore; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i]["file"], "audio/button.mp3") << sounds[i];
        out.clickChannels.push_back(sounds[i]["ch"]);
    }
    // Fingers 1 and 2 are the ids the steps use; a focus left on either would keep later touches
    // from reaching other objects.
    out.focusLeft = r.engine->input.focusOf(1) == nullptr && r.engine->input.focusOf(2) == nullptr;
    return out;
}

TEST(Button, OnlyAReleaseInsideTheHitBoxClicksAndActs) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int actions;
        std::vector<double> scales;
    } cases[] = {
        {"tap", {{Phase::Began, 160, 300}, {Phase::Ended, 160, 300}}, 1, {0.9, 1}},
        {"slide out and release", {{Phase::Began, 160, 300}, {Phase::Moved, 160, 400}, {Phase::Ended, 160, 400}}, 0,
         {0.9, 1, 1}},
        {"out and back in", {{Phase::Began, 160, 300}, {Phase::Moved, 300, 300}, {Phase::Moved, 200, 330},
          {Phase::Ended, 200, 330}}, 1, {0.9, 1, 0.9, 1}},
        // On the image but outside the hit box, which is narrower than the image.
        {"release on the image's edge", {{Phase::Began, 160, 300}, {Phase::Ended, 215, 300}}, 0, {0.9, 1}},
        {"cancelled", {{Phase::Began, 160, 300}, {Phase::Cancelled, 160, 300}}, 0, {0.9, 1}},
        // A touch that began elsewhere and slides on is not a press.
        {"arrives from outside", {{Phase::Began, 20, 20}, {Phase::Moved, 160, 300}, {Phase::Ended, 160, 300}}, 0,
         {1, 1, 1}},
        // A second finger neither presses again nor releases the first one's press.
        {"second finger", {{Phase::Began, 160, 300}, {Phase::Began, 170, 300, 2}, {Phase::Ended, 170, 300, 2},
          {Phase::Ended, 160, 300}}, 1, {0.9, 0.9, 0.9, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = press(c.steps);
        EXPECT_EQ(o.actions, c.actions);
        // One click on channel 2, the default, is expected per action. The parentheses matter: (1,
        // 2) is one element of value 2, whereas braces would make the two elements 1 and 2.
        EXPECT_EQ(o.clickChannels, std::vector<int>(c.actions, 2));
        EXPECT_EQ(o.scales, c.scales);
        EXPECT_TRUE(o.focusLeft);
    }
}

TEST(Button, TheClickFollowsSoundOnAndItsChannel) {
    const std::vector<Step> tap{{Phase::Began, 160, 300}, {Phase::Ended, 160, 300}};
    EXPECT_EQ(press(tap, {}, false).clickChannels, std::vector<int>{});
    // Muting silences the click but must not swallow the action.
    EXPECT_EQ(press(tap, {}, false).actions, 1);
    game::ButtonOptions onFour;
    onFour.clickChannel = 4;
    EXPECT_EQ(press(tap, onFour).clickChannels, std::vector<int>{4});
    game::ButtonOptions silent;
    // Channel 0 means no click at all, even with the sound on.
    silent.clickChannel = 0;
    EXPECT_EQ(press(tap, silent).clickChannels, std::vector<int>{});
}

TEST(Button, ALabelShrinksAlongAndHoldIsReported) {
    // Without a parent the label belongs to this test, so its scale can still be read after
    // press() has torn its game down.
    auto label = eng::newRect(nullptr, 0, 0, 10, 10);
    std::vector<bool> held;
    game::ButtonOptions o;
    o.alsoScaled = {label};
    o.onHeld = [&](bool h) { held.push_back(h); };
    const Outcome out = press({{Phase::Began, 160, 300}, {Phase::Moved, 160, 450}, {Phase::Moved, 160, 300},
                               {Phase::Ended, 160, 300}},
                              o);
    EXPECT_EQ(out.actions, 1);
    // Held turns true on the press, false when the finger slides to y = 450, true when it comes
    // back and false on the release, so a listener sees each change and ends on false.
    EXPECT_EQ(held, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(label->xScale, 1);
}

TEST(Button, WhileDisabledAPressPassesThroughAndAReleaseDoesNothing) {
    bool enabled = false;
    game::ButtonOptions o;
    // The condition is a callback that reads the local by reference, so the same options serve
    // both runs once the flag flips.
    o.enabled = [&] { return enabled; };
    // A scale that stays at 1 after the Began step shows that the press was not taken.
    EXPECT_EQ(press({{Phase::Began, 160, 300}, {Phase::Ended, 160, 300}}, o).scales, (std::vector<double>{1, 1}));
    enabled = true;
    EXPECT_EQ(press({{Phase::Began, 160, 300}, {Phase::Ended, 160, 300}}, o).actions, 1);
}

}  // namespace
