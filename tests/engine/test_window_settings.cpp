// The desktop window's first size, the limits on remembered sizes, and the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/window_settings.h"
#include "tests/engine/test_render_canvas.h"

using namespace eng;

namespace {

TEST(WindowSize, FirstSizeIsAPortraitShareOfTheScreenThatFits) {
    struct Case {
        int usableW, usableH;
        WindowSize want;
    };
    const Case cases[] = {
        {1366, 768, {435, 653}},   // a common laptop: 85 % of the height, 2:3
        {1920, 1080, {612, 918}},
        {500, 1080, {500, 750}},   // a narrow screen: its width limits, the window stays 2:3
        {720, 1280, {720, 1080}},  // a portrait screen
        {200, 300, {200, 300}},    // smaller than the minimum: the screen wins
    };
    for (const auto& c : cases) EXPECT_EQ(firstWindowSize(c.usableW, c.usableH), c.want) << c.usableW << "x" << c.usableH;
}

TEST(WindowSize, RememberedSizeIsKeptBetweenTheMinimumAndTheScreen) {
    EXPECT_EQ(fitWindowSize({100, 100}, 1366, 768), kMinWindowSize);
    EXPECT_EQ(fitWindowSize({3000, 3000}, 1366, 768), (WindowSize{1366, 768}));
    EXPECT_EQ(fitWindowSize({500, 700}, 1366, 768), (WindowSize{500, 700}));
}

TEST(WindowSettingsFile, RoundTripsAndFallsBackToDefaultsOnBadContent) {
    const auto dir = rendertest::tempDir("window-settings");
    EXPECT_EQ(loadWindowSettings(dir.string()).size, WindowSize{}) << "nothing remembered yet";
    ASSERT_TRUE(saveWindowSettings(dir.string(), {{500, 700}, true}));
    const WindowSettings back = loadWindowSettings(dir.string());
    EXPECT_EQ(back.size, (WindowSize{500, 700}));
    EXPECT_TRUE(back.fullscreen);

    // The first text is valid JSON with an unusable value in each field; the second doesn't parse
    // at all.
    for (const char* bad : {"{\"width\": -5, \"height\": 2.5, \"fullscreen\": 1}", "not json"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the load.
        std::ofstream(dir / "window.json") << bad;
        testing::internal::CaptureStderr();
        const WindowSettings s = loadWindowSettings(dir.string());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.size, WindowSize{}) << bad;
        EXPECT_FALSE(s.fullscreen) << bad;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
