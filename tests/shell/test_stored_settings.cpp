// Stored values as a damaged or hand-edited box may hold them: every number the scenes read comes
// back within its key's range, and whole games built on such a box play on.
#include <cmath>
#include <limits>

#include "shell/stored_settings.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The values the table throws at every key; the JSON spelling goes into the file as it stands.
struct Bad {
    const char* json;
    eng::Value value;
};
const Bad kBadValues[] = {{"1e300", 1e300},  {"-1e300", -1e300}, {"1e400", kInf}, {"-1e400", -kInf},
                          {"-7", -7.0},      {"2.5", 2.5},       {"1e-300", 1e-300}, {"\"2\"", std::string("2")},
                          {"true", true},    {"20", 20.0}};

eng::Box& boxIn(eng::Store& store) { return store.box("scores"); }

// The player's serve: a drag of 30 points up over half a second, the lift, and time for the point.
void ServeGesture(Running& r) {
    r.engine->input.queueTouch(1, eng::TouchPhase::Began, 160, 400);
    for (int i = 1; i <= 30; ++i) {
        r.engine->input.queueTouch(1, eng::TouchPhase::Moved, 160, 400 - i);
        r.engine->frame();
    }
    r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 160, 370);
    r.runMs(2500);
}

}  // namespace

TEST(StoredSettings, EveryRangedKeyReadsWithinRangeWhateverItHolds) {
    const testdir::Private own("shell-ranges");
    const auto dir = own.path.string();
    eng::Store store(dir, nullptr);
    eng::Box& box = boxIn(store);
    // What each key reads as: its fallback for anything outside its range, else the value.
    struct Case {
        const char* key;
        eng::Value stored;
        double expected;
    };
    const Case cases[] = {
        {"Difficulty", 20.0, 2},    {"Difficulty", 1e300, 2},  {"Difficulty", 3.0, 3},   {"Difficulty", 2.9, 2},
        {"Difficulty", 0.5, 2},     {"Difficulty", std::string("3"), 2}, {"Roundtime", 0.0, 2}, {"Roundtime", 1.0, 1},
        {"Soundtrack", 7.0, 0},     {"Soundtrack", 6.0, 6},    {"Character", -1.0, 1},   {"Character", 31.0, 1},
        {"Character", 0.0, 0},      {"CharacterPlay", 30.0, 30}, {"opCharacter", 40.0, 0}, {"Court", 15.0, 0},
        {"Court", 14.0, 14},        {"Language", 13.0, 1},     {"Language", 12.0, 12},   {"DifficultyMod", 0.25, 0.25},
        {"DifficultyMod", 1e300, 0}, {"OtherMod", -0.05, 0},   {"GameNo", 0.7, 0.7},     {"GameNo", 5.0, 0},
        {"Coins", 1250.0, 1250},    {"Coins", 12.5, 12},       {"Coins", -kInf, 0},      {"Arcade", 8.0, 0},
        {"Tournament", 5.0, 5},     {"MoveUp", 1e300, 0},
    };
    for (const Case& c : cases) {
        box.store(c.key, c.stored);
        EXPECT_EQ(game::StoredInRange(box, c.key), c.expected) << c.key;
    }
    // Every key with every bad value reads as a finite number.
    for (const std::string& key : game::RangedKeys())
        for (const Bad& b : kBadValues) {
            box.store(key, b.value);
            const double d = game::StoredInRange(box, key);
            EXPECT_TRUE(std::isfinite(d)) << key << " " << b.json;
            (void)game::StoredWhole(box, key);  // the sanitizer pass checks the conversion
        }
    // The records' strict reading takes a fraction for damage; a whole number reads as before.
    for (const auto& [stored, strict] : {std::pair{2.5, 0}, std::pair{3.0, 3}, std::pair{9.0, 0}}) {
        box.store("Arcade", stored);
        EXPECT_EQ(game::StoredExactWhole(box, "Arcade"), strict) << stored;
    }
    for (const char* control : {"", "x", "gameabc", "2", "X"}) {
        box.store("ControlType", std::string(control));
        EXPECT_EQ(game::StoredControlType(box), std::string(control) == "x" ? "x" : "") << control;
    }
    box.store("ControlType", 1.0);
    EXPECT_EQ(game::StoredControlType(box), "");
}

// The whole game on a box where every key the code reads holds one bad value: the splash, the
// menu's single-match button into "game" (whatever ControlType holds) and a stretch of play. The
// sanitizer pass turns any unchecked float-to-integer conversion or overflow into a failure.
TEST(StoredSettings, WholeGamesPlayOnBoxesOfBadValues) {
    for (const char* gameType : {"\"Arcade\"", "\"Tournament\""})
        for (const Bad& b : kBadValues) {
            SCOPED_TRACE(std::string(b.json) + " " + gameType);
            const auto dir = shelltest::freshDir("bad");
            // Played before, so Play opens the game modes.
            std::string text = "{\"FirstTime\": false, \"ControlType\": " + std::string(b.json) +
                               ", \"GameType\": " + gameType;
            for (const std::string& key : game::RangedKeys()) text += ", \"" + key + "\": " + b.json;
            std::ofstream(dir + "/scores.json") << text << "}";
            Running r(dir);
            r.start();
            r.runUntilMs(4500);
            for (double y : {290.0, 140.0}) {  // Play, then the single match
                r.engine->input.queueTouch(1, eng::TouchPhase::Began, 160, y);
                r.engine->input.queueTouch(1, eng::TouchPhase::Ended, 160, y);
                r.runMs(1100);
            }
            if (eng::asBool(r.game->scores().retrieve("FirstTime"))) {
                // Not even JSON: the game started on an empty box, as at a first launch, and Play
                // went into the practice course.
                EXPECT_EQ(r.engine->scenes->currentName(), "gametutorial");
                continue;
            }
            ASSERT_EQ(r.engine->scenes->currentName(), "game");
            for (int serve = 0; serve < 5; ++serve) ServeGesture(r);
            EXPECT_FALSE(r.of("match.play").empty());
        }
}

TEST(StoredSettings, AStoredDifficultyOf20StillLetsThePlayerServe) {
    const auto dir = shelltest::freshDir("d20");
    shelltest::writeBox(dir, {{"Difficulty", 20}});
    Running r(dir);
    r.start("game");
    r.runMs(5000);
    for (int serve = 0; serve < 4 && r.of("match.point").empty(); ++serve) ServeGesture(r);
    EXPECT_FALSE(r.of("match.point").empty()) << "a served point ends";
}
