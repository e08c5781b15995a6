// The menu stand-in: a match can be started from the menu.
#include <gtest/gtest.h>

#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::Running;

TEST(MenuStandIn, TapStartsASingleMatchInTheStoredControlType) {
    // Anything but "x" is the release swing: a stored "gameabc" or "2" must not name another scene.
    for (const std::string control : {"", "x", "gameabc", "2", "X"}) {
        Running r(shelltest::freshDir("menu_standin"));
        shelltest::writeBox(r.dir, {{"ControlType", control}});
        r.start("menu");
        r.runMs(100);
        r.engine->input.queueTouch(1, eng::TouchPhase::Began, 160, 300);
        r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 160, 300);
        r.runMs(600);
        EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"menu", control == "x" ? "gamex" : "game"}));
        auto& box = r.game->scores();
        EXPECT_EQ(eng::asText(box.retrieve("GameType")), "Single");
        EXPECT_EQ(box.retrieve("FirstGame"), eng::Value(false));
        EXPECT_EQ(r.game->Round, 1 + 0.0);
        EXPECT_FALSE(r.of("fade").empty());  // the menu music fades out on the way
    }
}

}  // namespace
