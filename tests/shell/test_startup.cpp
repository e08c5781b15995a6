// Start-up: the defaults of the box "scores", one save, and the first scenes.
#include <algorithm>
#include <unistd.h>

#include "shell/scene_registry.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

namespace {

// Starts the game on an empty, partly filled or damaged box and checks which defaults are filled
// in, what is saved, what is reported on stderr and which scenes follow. `firstLaunchBox` gives
// the full expected set, and `boxAsJson` brings the live box into the same form so the two can be
// compared whole. A box file has to be written before `Running` is built on its directory. Many
// checks then read the recorded events by kind, with times in milliseconds.
nlohmann::json firstLaunchBox() {
    nlohmann::json j{{"ControlType", ""}, {"Soundtrack", 0},   {"MatchesWon", 0}, {"DifficultyMod", 0},
                     {"FirstTime", true}, {"FirstGame", true}, {"Difficulty", 2}, {"MusicOn", true},
                     {"Roundtime", 2},    {"Character", 1},    {"Language", 1},   {"GameNo", 1},
                     {"MoveUp", 0},       {"MoveDown", 0},     {"SoundOn", true}, {"Coins", 0},
                     {"VibeOn", true},    {"ShowAds", true}};
    // Only characters 1 and 2 start unlocked; the other 28 get a stored false, not a missing key.
    for (int n = 1; n <= 30; ++n) j["Character" + std::to_string(n)] = n <= 2;
    return j;
}

// Numbers come out as doubles while the expected ones are written as integers, which is fine
// because the JSON library compares them by value. Anything but a bool, number or text is left
// out, so it looks like a missing key.
nlohmann::json boxAsJson(eng::Box& box) {
    // Begins as an object because a default JSON value is null, and an empty box would then not
    // equal an empty object.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : box.data()) {
        if (eng::isBool(v)) j[k] = std::get<bool>(v);
        else if (eng::isNumber(v)) j[k] = std::get<double>(v);
        else if (eng::isText(v)) j[k] = std::get<std::string>(v);
    }
    return j;
}

}  // namespace

TEST(StartUp, EmptyBoxGetsEveryDefaultAndOneSave) {
    Running r(shelltest::freshDir("empty"));
    r.start();
    EXPECT_EQ(boxAsJson(r.game->scores()), firstLaunchBox());
    const auto saves = r.of("save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["box"], "scores");
    // The saved data must be the complete set, so the one save has to come after all defaults are
    // in.
    EXPECT_EQ(saves[0]["data"], firstLaunchBox());
}

// Each case: what the box holds before start-up, and keys whose outcome matters.
struct PrefilledCase {
    const char* name;
    nlohmann::json before;
    // Only the keys listed here are compared, so a case may leave other defaults unmentioned.
    nlohmann::json expected;     // key -> value after start-up
    std::vector<std::string> absent;  // keys that must stay absent
};

// Defaults are written in groups, each decided by one test key: if it is absent the whole group is
// overwritten, otherwise none of it is. Without `Difficulty`, a stored `MusicOn` false turns true
// and `Roundtime` goes from 3 to 2. `Soundtrack` is reset by a missing `Difficulty` and also by a
// missing `ControlType`, which is why the damaged `Difficulty` case stores a `ControlType` to keep
// its 4.
TEST(StartUp, PrefilledBoxesFillOnlyGroupsWhoseTestKeyIsAbsent) {
    const std::vector<PrefilledCase> cases{
        {"stored off values survive", {{"SoundOn", false}, {"VibeOn", false}, {"Coins", 0}},
         {{"SoundOn", false}, {"VibeOn", false}, {"Coins", 0}}, {}},
        {"Difficulty present, MusicOn absent", {{"Difficulty", 3}},
         {{"Difficulty", 3}, {"ControlType", ""}, {"Soundtrack", 0}}, {"MusicOn", "Roundtime"}},
        {"Difficulty absent overwrites MusicOn", {{"MusicOn", false}, {"Soundtrack", 4}, {"Roundtime", 3}},
         {{"MusicOn", true}, {"Soundtrack", 0}, {"Roundtime", 2}, {"Difficulty", 2}}, {}},
        {"Character1 present blocks every unlock flag", {{"Character1", false}},
         {{"Character1", false}}, {"Character2", "Character7", "Character30"}},
        {"ControlType absent, Difficulty present",
         {{"Difficulty", 3}, {"MusicOn", false}, {"Roundtime", 1}, {"Soundtrack", 5}},
         {{"ControlType", ""}, {"Soundtrack", 0}, {"Difficulty", 3}, {"MusicOn", false}, {"Roundtime", 1}}, {}},
        {"false and 0 count as present", {{"FirstTime", false}, {"MoveUp", 0}, {"ShowAds", false}},
         {{"FirstTime", false}, {"MoveUp", 0}, {"ShowAds", false}}, {"FirstGame", "MoveDown"}},
        // A present but damaged value is not a first start: it alone gets its default back.
        {"a damaged Character1 relocks nobody", {{"Character1", nullptr}, {"Character7", true}},
         {{"Character1", true}, {"Character7", true}}, {"Character2", "Character3"}},
        {"a damaged Difficulty keeps the rest of its group",
         {{"Difficulty", nullptr}, {"MusicOn", false}, {"Roundtime", 3}, {"Soundtrack", 4}, {"ControlType", "x"}},
         {{"Difficulty", 2}, {"MusicOn", false}, {"Roundtime", 3}, {"Soundtrack", 4}, {"ControlType", "x"}}, {}},
        {"a damaged key without a default reads as absent", {{"Tournament", {1, 2}}, {"Coins", 55}},
         {{"Coins", 55}}, {"Tournament"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = shelltest::freshDir("pre");
        // Must come before the game is built, so that start-up finds this box and not an empty
        // one.
        shelltest::writeBox(dir, c.before);
        Running r(dir);
        r.start();
        const auto box = boxAsJson(r.game->scores());
        for (const auto& [k, v] : c.expected.items()) {
            // Has to be an assertion that stops the test: `box` is const, and indexing a const
            // JSON object with a missing key is undefined behaviour.
            ASSERT_TRUE(box.contains(k)) << k;
            EXPECT_EQ(box[k], v) << k;
        }
        for (const auto& k : c.absent) EXPECT_FALSE(box.contains(k)) << k;
        // One save is expected in every case, however many defaults were filled in or values
        // repaired.
        EXPECT_EQ(r.of("save").size(), 1u);
    }
}

TEST(StartUp, DamagedValuesAreNamedOnOneLineEach) {
    const auto dir = shelltest::freshDir("values");
    // One damaged key has a default and one has none, to get both kinds of message. The sound
    // `Coins` must not add a line of its own.
    shelltest::writeBox(dir, {{"Character1", nullptr}, {"GameType", {{"a", 1}}}, {"Coins", 3}});
    ::testing::internal::CaptureStderr();
    // Capturing has already begun, so messages written while the game is being built count as well
    // as those from `start()`.
    Running r(dir);
    r.start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("'Character1' held null; set back to its default true"), std::string::npos) << err;
    EXPECT_NE(err.find("'GameType' held object; it reads as absent"), std::string::npos) << err;
    // Counting line ends makes sure that nothing else was reported and that no message spans two
    // lines.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
}

TEST(StartUp, DamagedBoxStartsFromItsBackupElseOnDefaults) {
    auto previous = firstLaunchBox();
    // 11 differs both from the default 0 and from the 12 in the damaged file, so the result shows
    // which source was used.
    previous["Coins"] = 11;
    previous["Character9"] = true;
    for (const bool withBackup : {true, false}) {
        const auto dir = shelltest::freshDir("damaged");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game is built. The JSON is cut off on purpose, and the 12 in it must not be picked
        // up.
        std::ofstream(dir + "/scores.json") << "{\"Coins\": 12, trailing garbage";
        if (withBackup) std::ofstream(dir + "/scores.json.bak") << previous.dump();
        ::testing::internal::CaptureStderr();
        Running r(dir);
        r.start();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(withBackup ? "started from the backup scores.json.bak" : "no usable backup"),
                  std::string::npos) << err;
        // Compares the whole box, so `Character9` must come back unlocked from the backup, and
        // nothing may be left over from the damaged file.
        EXPECT_EQ(boxAsJson(r.game->scores()), withBackup ? previous : firstLaunchBox());
    }
}

TEST(StartUp, LoaderWithoutTransitionThenMenuAt4000WhateverTheBackKeyDoes) {
    Running r(shelltest::freshDir("loader"));
    r.start();
    r.engine->frame();
    ASSERT_EQ(r.scenesEntered(), std::vector<std::string>{"loader"});
    EXPECT_FALSE(r.engine->scenes->changing());  // no cross-fade in progress
    // Presses the back key early, midway and just before the change, since none of these may bring
    // the menu forward or hold it up.
    for (double t : {500.0, 1500.0, 3900.0}) {
        r.runUntilMs(t);
        r.engine->input.queueKey("back", "down");
        r.engine->input.queueKey("back", "up");
    }
    // The checks at 3990 and 4100 enclose the change at 4000 from both sides; the recorded time is
    // then held to within 20 ms.
    r.runUntilMs(3990);
    EXPECT_EQ(r.scenesEntered(), std::vector<std::string>{"loader"});
    r.runUntilMs(4100);
    EXPECT_EQ(r.scenesEntered(), (std::vector<std::string>{"loader", "menu"}));
    const auto menu = r.of("scene").back();
    EXPECT_NEAR(menu["t"].get<double>(), 4000, 20);
    // The loader has to consume both the press and the release of the back key, even though it
    // does nothing visible with them.
    for (const auto& k : r.of("key")) EXPECT_TRUE(k["consumed"].get<bool>());
}

TEST(StartUp, SplashPlaysItsJingleOnlyWithSound) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        const auto dir = shelltest::freshDir("jingle");
        shelltest::writeBox(dir, {{"SoundOn", soundOn}});
        Running r(dir);
        r.start();
        // Late enough for the jingle at 1400 and for the ball to have finished moving, yet before
        // the menu at 4000, so the loader's view is still there to search.
        r.runUntilMs(2950);
        int jingles = 0;
        for (const auto& s : r.of("sound"))
            if (s["file"] == "audio/loader.mp3") {
                ++jingles;
                EXPECT_EQ(s["ch"], 3);
                EXPECT_NEAR(s["t"].get<double>(), 1400, 20);
            }
        // Counted outside the loop, so a missing jingle fails with sound on and any jingle fails
        // with sound off.
        EXPECT_EQ(jingles, soundOn ? 1 : 0);
        // The ball has left the screen at the top right, sound or not.
        auto* view = r.engine->scenes->view();
        ASSERT_NE(view, nullptr);
        std::shared_ptr<eng::DisplayObject> ball;
        // The view holds the scenes' root groups and the ball sits directly inside one of them, so
        // the search goes exactly two levels deep.
        for (const auto& sceneRoot : view->children())
            if (auto* g = dynamic_cast<eng::Group*>(sceneRoot.get()))
                for (const auto& c : g->children())
                    if (c->name == "ball") ball = c;
        ASSERT_TRUE(ball);
        EXPECT_NEAR(ball->x, 1000, 1e-6);
        EXPECT_NEAR(ball->y, -100, 1e-6);
        EXPECT_NEAR(ball->rotation, 1000, 1e-6);
    }
}

TEST(StartUp, FireworksLayerLiesAboveTheScenes) {
    Running r(shelltest::freshDir("layers"));
    r.start();
    auto& stage = *r.engine->stage;
    ASSERT_TRUE(r.game->rootGroup && r.game->levelGroup);
    // 99 stands for not found. If `rootGroup` is not on the stage, its 99 cannot be below the
    // other position and the comparison fails.
    size_t rootAt = 99, levelAt = 99;
    for (size_t i = 0; i < stage.numChildren(); ++i) {
        if (stage.child(i) == r.game->rootGroup) rootAt = i;
        if (stage.child(i) == r.game->levelGroup) levelAt = i;
    }
    // Children added later are drawn on top, so the higher position is the upper layer.
    EXPECT_LT(rootAt, levelAt);
    // The scenes must be shown inside `rootGroup` itself; otherwise the order just checked would
    // say nothing about them.
    EXPECT_EQ(r.engine->scenes->view(), r.game->rootGroup.get());
    EXPECT_DOUBLE_EQ(r.game->levelGroup->alpha, 1);
}

// Each name of the table enters a scene of its own: it draws something besides the shell's groups,
// and what it shows differs from every other scene's but its twin of the other control type's.
TEST(StartUp, AllFourteenScenesAreRegistered) {
    const auto names = game::SceneNames(app::GameScenes());
    ASSERT_EQ(names.size(), 14u);
    std::map<std::string, std::set<std::string>> shownBy;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // A fresh game for each name, so that what one scene leaves behind cannot show up among
        // the names of the next.
        Running r(shelltest::freshDir("names"));
        r.start(name);
        r.runMs(100);
        ASSERT_FALSE(r.scenesEntered().empty());
        EXPECT_EQ(r.scenesEntered().front(), name);
        auto shown = shelltest::shownBelow(r.engine->stage.get());
        // These groups exist whatever the scene; left in, they would make even an empty scene look
        // as if it drew something.
        for (const char* shell : {"stage", "rootGroup", "levelGroup"}) shown.names.erase(shell);
        EXPECT_FALSE(shown.names.empty()) << "draws nothing of its own";
        shownBy[name] = shown.names;
    }
    // Drops a final 'x' only if the shorter name is a scene too: `gamex` becomes `game` when both
    // are in the table. A name that merely ends in 'x' stays whole, so it is still compared with
    // all the others.
    auto base = [&](const std::string& n) {
        return n.back() == 'x' && shownBy.count(n.substr(0, n.size() - 1)) ? n.substr(0, n.size() - 1) : n;
    };
    // The condition `a < b` takes each pair once and skips comparing a scene with itself; twins
    // share a base name and are allowed to look alike.
    for (const auto& [a, shownA] : shownBy)
        for (const auto& [b, shownB] : shownBy)
            if (a < b && base(a) != base(b)) {
                EXPECT_NE(shownA, shownB) << a << " and " << b << " look alike";
            }
}

TEST(StartUp, EnteringAMatchDirectlyPreparesItLikeTheMenu) {
    Running r(shelltest::freshDir("direct"));
    // Goes straight to the match without the menu's start function, so the round, game type and
    // both characters have to be set up on the way in.
    r.start("gamex");
    r.engine->frame();
    EXPECT_EQ(r.scenesEntered(), std::vector<std::string>{"gamex"});
    EXPECT_EQ(r.game->Round, 1);
    auto& box = r.game->scores();
    EXPECT_EQ(eng::asText(box.retrieve("GameType")), "Single");
    // `Character` has its first-launch value 1, so the player is that character and no draw is
    // involved.
    EXPECT_EQ(eng::asNumber(box.retrieve("CharacterPlay")), 1);
    const double op = eng::asNumber(box.retrieve("opCharacter"));
    EXPECT_EQ(op, 2);  // the only other unlocked character
}
