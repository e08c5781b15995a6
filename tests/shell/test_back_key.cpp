// The key listener: back and menu always consumed, only the back key's press acts.
#include "shell/back_key.h"

#include "tests/shell/shell_fixture.h"

using shelltest::Running;

// The rows run in order against one counter, so `runsAfter` is a running total: the first back
// press makes it 1, the next six rows must leave it at 1, and the last back press makes it 2.
// Moving or inserting a row shifts the totals of the rows after it.
TEST(BackKey, DispatchByKeyAndPhase) {
    Running r(shelltest::freshDir("keys"));
    r.start();
    int runs = 0;
    r.game->backFunc = [&] { ++runs; };
    struct Case {
        const char* key;
        const char* phase;
        bool consumed;
        int runsAfter;
    };
    const Case cases[] = {
        {"back", "down", true, 1},      {"back", "up", true, 1},          {"menu", "down", true, 1},
        {"menu", "up", true, 1},        {"volumeUp", "down", false, 1},   {"volumeDown", "up", false, 1},
        {"a", "down", false, 1},        {"back", "down", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.phase);
        EXPECT_EQ(game::onKeyEvent(*r.game, {c.key, c.phase}), c.consumed);
        EXPECT_EQ(runs, c.runsAfter);
    }
}

TEST(BackKey, EmptySlotStillConsumesAndInputReachesTheListener) {
    Running r(shelltest::freshDir("keys2"));
    r.start();
    EXPECT_FALSE(r.game->backFunc);  // start-up leaves no back action
    r.engine->input.queueKey("back", "down");
    r.engine->input.queueKey("volumeUp", "down");
    // One frame delivers both queued keys, and their trace events keep the queue's order, so
    // keys[0] is back and keys[1] is volumeUp.
    r.engine->frame();
    const auto keys = r.of("key");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys[0]["consumed"].get<bool>());
    EXPECT_FALSE(keys[1]["consumed"].get<bool>());
}

TEST(BackKey, ActionOfARemovedSceneNeverRuns) {
    Running r(shelltest::freshDir("keys3"));
    r.start();
    int runs = 0;
    {
        // The scope ends with this block, as it would for a removed scene. The counter outlives
        // it, so an action that wrongly ran would show as 2.
        eng::Scope sceneScope;
        game::SetBackAction(*r.game, sceneScope, [&] { ++runs; });
        game::onKeyEvent(*r.game, {"back", "down"});
        EXPECT_EQ(runs, 1);
    }
    // The slot keeps the action (a scene that sets none keeps the previous one's), but it is inert.
    ASSERT_TRUE(r.game->backFunc);
    game::onKeyEvent(*r.game, {"back", "down"});
    EXPECT_EQ(runs, 1);
}

TEST(BackKey, AnActionThatReplacesTheSlotIsSafe) {
    Running r(shelltest::freshDir("keys4"));
    r.start();
    int second = 0;
    // The action overwrites the very slot that holds it, so its closure must outlive the call. The
    // first press only installs the inner lambda; the second press runs it.
    r.game->backFunc = [&] { r.game->backFunc = [&] { ++second; }; };
    game::onKeyEvent(*r.game, {"back", "down"});
    EXPECT_EQ(second, 0);
    game::onKeyEvent(*r.game, {"back", "down"});
    EXPECT_EQ(second, 1);
}
