// The window backend on SDL's dummy video driver: events in, canvas-point touches and keys out.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "engine/window_settings.h"
#include "tests/engine/test_render_canvas.h"
#include "tests/temp_dir.h"

using namespace eng;

namespace {

// Checks how a window's size maps to the 320 by 480 canvas, then drives a real window backend
// through SDL's event queue and looks at what the engine hears. The fixture saves a known window
// size, builds the engine and then the backend, and records touches and keys in two lists. The
// tests push raw SDL events, call pump to turn them into engine input and deliver it, and compare
// the lists. Closing a backend writes the settings that the next one opens with, so the order of
// closing, saving and opening matters where a test restarts it.
TEST(Letterbox, UniformScaleCentredWithBars) {
    struct Case {
        double w, h, scale, barX, barY;
    };
    // The smaller of the two ratios wins and the rest is split into two equal bars. 1920 by 1080
    // gives ratios 6 and 2.25, so the canvas is 720 wide and (1920 - 720) / 2 = 600 is left on
    // either side.
    const Case cases[] = {
        {320, 480, 1, 0, 0},
        {640, 960, 2, 0, 0},
        {1920, 1080, 2.25, 600, 0},  // landscape: bars left and right
        {1080, 2400, 3.375, 0, 390},  // tall phone: bars above and below
    };
    for (const auto& c : cases) {
        const Affine m = letterbox(c.w, c.h);
        EXPECT_DOUBLE_EQ(m.a, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(m.d, c.scale);
        EXPECT_DOUBLE_EQ(m.tx, c.barX);
        EXPECT_DOUBLE_EQ(m.ty, c.barY);
        // The window's centre must come back as the canvas centre whatever the bars are, which
        // checks scale and offset together in the opposite direction.
        const Point back = m.inverse().apply({c.w / 2, c.h / 2});
        EXPECT_NEAR(back.x, 160, 1e-9);
        EXPECT_NEAR(back.y, 240, 1e-9);
    }
}

// The window the backend shows: the only one open (SDL numbers its windows from 1).
SDL_Window* shownWindow() {
    // The fixture opens a new window for each test in the same process, so the id does not stay at
    // 1. The search stops at the lowest id that still names a window.
    for (Uint32 id = 1; id < 100000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = rendertest::tempDir("window");
        EngineOptions opts;
        opts.dataDir = (dir / "data").string();
        opts.assetsDir = dir.string();
        // The size the player left the window at last time; the tests' coordinates assume it.
        ASSERT_TRUE(saveWindowSettings(opts.dataDir, {{480, 720}, false}));
        engine = std::make_unique<Engine>(opts);
        // The settings must be on disk by now, since the backend takes its opening size from them.
        backend = makeWindowBackend(*engine, "test");
        ASSERT_NE(backend, nullptr);
        // Opening a window can queue events of its own. Dropping them leaves a test with just the
        // events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        listener = engine->input.addGlobalTouchListener([this](const TouchEvent& e) {
            touches.push_back(e);
            return true;
        });
        engine->input.setKeyListener([this](const KeyEvent& k) {
            keys.push_back(k.keyName + " " + k.phase);
            return true;
        });
    }
    void TearDown() override {
        // The backend goes while the engine it was made with still exists, and the folder goes
        // last because closing writes the window settings into it.
        backend.reset();
        engine.reset();
        testdir::remove(dir);
    }
    // The backend turns SDL events into queued input, then dispatchQueued hands that queue to the
    // listeners, so both lists are filled on return. The result is false once the window has been
    // asked to close.
    bool pump() {
        const bool open = backend->pump(*engine);
        engine->input.dispatchQueued(engine->clock.now());
        return open;
    }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
            // The mask claims the left button is held even in a motion sent after the release, so
            // such a motion is told apart by the button events before it.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        SDL_PushEvent(&e);
    }
    // SDL gives finger positions as fractions of the window, not pixels: 0.5 across a width of 480
    // is pixel 240, which is canvas point 160.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Backend> backend;
    Handle listener;
    std::vector<TouchEvent> touches;
    std::vector<std::string> keys;
};

TEST_F(WindowBackendTest, MouseAndFingersBecomeTouchesInCanvasPoints) {
    // The window opens at 480 × 720: the canvas fills it at 1.5 pixels a point.
    mouse(SDL_MOUSEBUTTONDOWN, 240, 360);
    mouse(SDL_MOUSEMOTION, 270, 360);
    mouse(SDL_MOUSEBUTTONUP, 270, 390);
    mouse(SDL_MOUSEMOTION, 0, 0);                      // no button held: no touch
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);  // a finger's echo as a mouse
    finger(SDL_FINGERDOWN, 100, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 200, 0.25f, 0.5f);
    finger(SDL_FINGERMOTION, 100, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 100, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 300, 1.0f, 1.0f);  // takes the freed id again
    ASSERT_TRUE(pump());

    struct Want {
        int id;
        TouchPhase phase;
        double x, y;
    };
    // Mouse pixels are divided by 1.5, so 270, 390 becomes 180, 260. The mouse has id 1 and
    // fingers count from 2: finger 300 gets 2 because finger 100 has lifted, while finger 200
    // still holds 3.
    const Want want[] = {
        {1, TouchPhase::Began, 160, 240}, {1, TouchPhase::Moved, 180, 240}, {1, TouchPhase::Ended, 180, 260},
        {2, TouchPhase::Began, 160, 120}, {3, TouchPhase::Began, 80, 240},  {2, TouchPhase::Moved, 160, 240},
        {2, TouchPhase::Ended, 160, 240}, {2, TouchPhase::Began, 320, 480},
    };
    // Ten events went in and eight touches come out. The count is asserted first because the loop
    // uses the touch index to read this table.
    ASSERT_EQ(touches.size(), std::size(want));
    for (size_t i = 0; i < touches.size(); ++i) {
        EXPECT_EQ(touches[i].id, want[i].id) << i;
        EXPECT_EQ(touches[i].phase, want[i].phase) << i;
        EXPECT_NEAR(touches[i].x, want[i].x, 0.01) << i;
        EXPECT_NEAR(touches[i].y, want[i].y, 0.01) << i;
    }
}

TEST_F(WindowBackendTest, KeysMapToTheGamesNamesWithoutRepeats) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_AC_BACK);
    key(SDL_KEYDOWN, SDLK_F1);
    key(SDL_KEYDOWN, SDLK_VOLUMEUP);
    key(SDL_KEYDOWN, SDLK_VOLUMEDOWN);
    key(SDL_KEYDOWN, SDLK_a);  // not one of the game's keys
    ASSERT_TRUE(pump());
    // Escape and the Android back key share one name. The repeat and the letter leave nothing, so
    // eight events give six entries.
    const std::vector<std::string> want{"back down", "back up", "back down", "menu down", "volumeUp down",
                                        "volumeDown down"};
    EXPECT_EQ(keys, want);
}

TEST_F(WindowBackendTest, FullscreenKeysAreTheWindowsAndTheStateIsRemembered) {
    key(SDL_KEYDOWN, SDLK_F11);
    key(SDL_KEYUP, SDLK_F11);
    SDL_Event alt{};
    alt.type = SDL_KEYDOWN;
    alt.key.keysym.sym = SDLK_RETURN;
    alt.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&alt);  // Alt+Enter: back to the window
    // The third toggle: on, off and on again, so the state at closing is fullscreen.
    key(SDL_KEYDOWN, SDLK_F11);
    ASSERT_TRUE(pump());
    EXPECT_TRUE(keys.empty());
    backend.reset();  // closing remembers: fullscreen, and the window's own size for later
    const WindowSettings saved = loadWindowSettings(engine->store->dataDir());
    EXPECT_TRUE(saved.fullscreen);
    EXPECT_EQ(saved.size, (WindowSize{480, 720}));
}

TEST_F(WindowBackendTest, TheShownWindowCarriesItsMinimumSizeAndAsksNoCompositorBypass) {
    // Checked once the renderer exists: making it may make the window anew.
    SDL_Window* w = shownWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "test");
    int mw = 0, mh = 0;
    SDL_GetWindowMinimumSize(w, &mw, &mh);
    EXPECT_EQ((WindowSize{mw, mh}), kMinWindowSize);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR), "0") << "a window among others";

    // Opened fullscreen: the compositor may be bypassed, and the minimum holds once back in a window.
    backend.reset();
    // Saved after the reset, because closing writes the settings too and would replace these.
    ASSERT_TRUE(saveWindowSettings(engine->store->dataDir(), {{480, 720}, true}));
    backend = makeWindowBackend(*engine, "test");
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR), "1");
    key(SDL_KEYDOWN, SDLK_F11);
    ASSERT_TRUE(pump());
    // The earlier pointer belonged to the window that closed with the first backend, so it has to
    // be looked up again.
    w = shownWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN, 0u);
    SDL_GetWindowMinimumSize(w, &mw, &mh);
    EXPECT_EQ((WindowSize{mw, mh}), kMinWindowSize);
}

TEST_F(WindowBackendTest, ClosingTheWindowEndsThePumpAndPresentDraws) {
    auto r = newRect(engine->stage.get(), 160, 240, 100, 100);
    r->fill.color = {1, 0, 0, 1};
    backend->present(*engine);  // must not fail on a frame with content
    ASSERT_TRUE(pump());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The same pump answered true a moment ago, so the change comes from the quit event alone.
    EXPECT_FALSE(pump());
}

}  // namespace
