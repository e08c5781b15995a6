// The arcade ladder: how a ladder is drawn, the level and completion views, Play into the match,
// the leave alert and the road through six wins to the boss.
#include <gtest/gtest.h>

#include <set>

#include "shell/progress_records.h"
#include "shell/build_settings.h"
#include "shell/mode_start.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

using fronttest::Screen;

// The unlock flags are one default group: once Character1 is there, start-up leaves them alone.
nlohmann::json unlockedUpTo(nlohmann::json box, int last) {
    // Marks the ordinary characters 1 and 2 and the bosses 21 to last as unlocked. The lowest
    // locked boss is then last + 1: 23 leaves 24 as the next one, 20 unlocks no boss and 30 leaves
    // none locked.
    box["Character1"] = box["Character2"] = true;
    for (int n = 21; n <= last; ++n) box["Character" + std::to_string(n)] = true;
    return box;
}

// Each case draws 40 ladders from one store. Rules that hold for a single ladder are checked
// inside the seed loop; the sets gathered across the seeds then show which characters the draw can
// reach.
TEST(ArcadeLadder, DrawsFiveDistinctOpponentsAndTheLowestLockedBoss) {
    struct Case {
        const char* what;
        int character;
        int unlockedTo;  // characters 21..unlockedTo are unlocked
        bool playerAmongOpponents, fixedBoss;
        int boss;
    } cases[] = {
        {"ordinary player, no boss unlocked", 5, 20, false, true, 21},
        {"player 20", 20, 20, false, true, 21},
        {"a boss as the player", 21, 21, true, true, 22},
        {"three bosses won", 3, 23, false, true, 24},
        {"every boss won", 25, 30, true, false, 0},
    };
    for (const auto& c : cases) {
        Screen s("ladder_draw", unlockedUpTo({{"Character", c.character}}, c.unlockedTo));
        s.start();
        std::set<int> opponents, bosses;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            // Reseeding before each draw makes the result depend on this seed alone, not on how
            // many random numbers start-up or the previous draw used up.
            s.engine->random.seed(seed);
            const game::ArcadeLadder ladder = game::BuildArcadeLadder(*s.game);
            EXPECT_EQ(ladder.level, 1);
            EXPECT_EQ(s.number("CharacterPlay"), c.character);
            // The sixth entry is the boss, so the range stops one short of the end. A set drops
            // duplicates, so a size of five proves that the five opponents differ.
            std::set<int> five(ladder.players.begin(), ladder.players.end() - 1);
            EXPECT_EQ(five.size(), 5u) << c.what;
            for (int n : five) {
                EXPECT_TRUE(n >= 1 && n <= 20) << c.what;
                EXPECT_NE(n, c.character) << c.what;
            }
            opponents.insert(five.begin(), five.end());
            bosses.insert(ladder.players[5]);
            // What is stored is what was drawn, and reads back the same.
            const auto stored = game::ReadArcadeLadder(s.box());
            // A fatal check, because the next statement dereferences the optional.
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->players, ladder.players);
        }
        // Locked characters are met like unlocked ones; a player above 20 leaves all of 1..20 in the pool.
        EXPECT_EQ(opponents.size(), c.playerAmongOpponents ? 20u : 19u) << c.what;
        // A set with one element means that all 40 seeds gave the same boss, so nothing about it
        // was random.
        if (c.fixedBoss) {
            EXPECT_EQ(bosses, std::set<int>{c.boss}) << c.what;
        } else {
            // With no boss left locked the sixth entry is random. More than five different bosses
            // in 40 draws is a loose bound on a pool of ten.
            EXPECT_GT(bosses.size(), 5u) << c.what;  // drawn from 21..30, the player's own included
            EXPECT_TRUE(bosses.count(c.character)) << c.what;
        }
    }
}

TEST(ArcadeScreen, LevelViewPlacesTheLadder) {
    // The current entry stands at x 250 and the other five fill slots 60 apart from 42, closing
    // the gap it leaves. At level 3, entries 1 and 2 take 42 and 102, and entry 4 takes the third
    // slot, 42 + 2 * 60 = 162. Entries already beaten are drawn at half alpha.
    struct Case {
        int level;
        std::vector<double> x;      // entries 1..6
        std::vector<double> alpha;  // entries 1..6
    } cases[] = {
        {1, {250, 42, 102, 162, 222, 282}, {1, 1, 1, 1, 1, 1}},
        {3, {42, 102, 250, 162, 222, 282}, {0.5, 0.5, 1, 1, 1, 1}},
        {6, {42, 102, 162, 222, 282, 250}, {0.5, 0.5, 0.5, 0.5, 0.5, 1}},
    };
    for (const auto& c : cases) {
        Screen s("arcade_level", {{"Arcade", c.level}, {"ArcadePlayers", "4,9,12,7,16,23"}, {"CharacterPlay", 2}});
        // Opening runs the scene for only 450 ms, so the checks below see the ladder before the
        // reveal that starts after one second.
        s.open("arcade");
        EXPECT_EQ(static_cast<eng::Text&>(s.one("title")).text(), "LEVEL " + std::to_string(c.level));
        for (int k = 1; k <= 6; ++k) {
            auto& face = s.one("entry" + std::to_string(k));
            auto& label = static_cast<eng::Text&>(s.one("entryName" + std::to_string(k)));
            const bool current = k == c.level;
            EXPECT_EQ(face.x, c.x[k - 1]) << "level " << c.level << " entry " << k;
            EXPECT_EQ(face.y, current ? 170 : 367);
            EXPECT_EQ(label.y, current ? 230 : 397);
            EXPECT_EQ(face.alpha, c.alpha[k - 1]);
            EXPECT_EQ(label.alpha, c.alpha[k - 1]);
            EXPECT_EQ(face.xScale, -1);
            // Being current is tested before being last: at level 6 the sixth label shows the name
            // of character 23, not BOSS.
            const std::string want = current  ? game::DisplayName(std::vector<int>{4, 9, 12, 7, 16, 23}[k - 1])
                                     : k == 6 ? "BOSS"
                                              : "LEVEL " + std::to_string(k);
            EXPECT_EQ(label.text(), want);
        }
        EXPECT_EQ(s.number("Arcade"), c.level);  // showing the ladder writes nothing

        // A second in, the two faces grow with a whoosh and the Play button fades in.
        EXPECT_EQ(s.one("playButton").alpha, 0);
        s.runMs(2000);
        auto& opponent = s.one("entry" + std::to_string(c.level));
        // Opponents are mirrored by a negative xScale, and the growth has to keep that sign. A
        // positive 2.4 would turn the face around.
        EXPECT_NEAR(opponent.xScale, -2.4, 1e-9);
        EXPECT_NEAR(s.one("playerFace").yScale, 2.4, 1e-9);
        EXPECT_NEAR(s.one("playButton").alpha, 1, 1e-9);
        auto sounds = s.of("sound");
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back()["ch"], 6);
        // The splash ran first, so the delay is counted from the latest scene event, the arcade's
        // own, and not from the start of the run.
        const double built = s.of("scene").back()["t"];
        EXPECT_NEAR(sounds.back()["t"].get<double>() - built, 1000, 17);
    }
}

TEST(ArcadeScreen, RevealIsSilentWithSoundOff) {
    Screen s("arcade_quiet", {{"Arcade", 2}, {"ArcadePlayers", "4,9,12,7,16,23"}, {"SoundOn", false}});
    s.open("arcade");
    // Together with the 450 ms of opening this goes well past the one-second mark where the whoosh
    // would play.
    s.runMs(1500);
    for (const auto& e : s.of("sound")) EXPECT_NE(e["ch"], 6) << e.dump();
    EXPECT_NEAR(s.one("entry2").xScale, -2.4, 1e-9);  // the faces grow all the same
}

// The control type is a suffix of the match scene's name: an empty one leads to "game" and "x" to
// "gamex". The store starts with GameType "Single", so reading "Arcade" afterwards proves that
// Play wrote it.
TEST(ArcadeScreen, PlayStartsTheLevelsMatch) {
    for (const std::string control : {"", "x"}) {
        Screen s("arcade_play", {{"Arcade", 4},
                                 {"ArcadePlayers", "4,9,12,7,16,23"},
                                 {"CharacterPlay", 2},
                                 {"ControlType", control},
                                 {"GameType", "Single"}});
        s.open("arcade");
        // A round left over from an earlier match, set after the scene is built so that the later
        // value of 1 must come from pressing Play.
        s.game->Round = 3;
        // Lets the Play button finish fading in before it is tapped.
        s.runMs(2100);
        s.press("playButton");
        s.runMs(600);
        EXPECT_EQ(s.scenesEntered(), (std::vector<std::string>{"loader", "arcade", "game" + control}));
        // Level 4 meets the fourth entry of the stored list, which is 7.
        EXPECT_EQ(s.number("opCharacter"), 7);
        EXPECT_EQ(s.number("CharacterPlay"), 2);  // the ladder's player stays
        EXPECT_EQ(s.text("GameType"), "Arcade");
        EXPECT_EQ(s.game->Round, 1);
        const auto clicks = s.of("sound");
        // The lambda's parameter is auto, so the type of e is dependent and get needs the template
        // keyword to parse as a template call.
        EXPECT_TRUE(std::any_of(clicks.begin(), clicks.end(), [](auto& e) {
            return e["ch"] == 4 && e["file"].template get<std::string>().find("button") != std::string::npos;
        }));
        EXPECT_FALSE(s.of("fade").empty());
    }
}

TEST(ArcadeScreen, LeaveAlertGoesToTheMenuOnlyOnOk) {
    Screen s("arcade_leave", {{"Arcade", 2}, {"ArcadePlayers", "4,9,12,7,16,23"}, {"CharacterPlay", 2}});
    s.open("arcade");
    s.press("backButton");
    s.runMs(50);
    ASSERT_EQ(s.of("alert").size(), 1u);
    s.answerAlert(2);  // Cancel
    // As long as the wait after OK below, so a scene change wrongly started by Cancel would have
    // shown by now.
    s.runMs(600);
    EXPECT_EQ(s.scene(), "arcade");
    s.backKey();  // the key asks too
    s.runMs(50);
    // The trace keeps earlier alerts, so the second question brings the count to two.
    ASSERT_EQ(s.of("alert").size(), 2u);
    s.answerAlert(1);
    s.runMs(600);
    EXPECT_EQ(s.scenesEntered(), (std::vector<std::string>{"loader", "arcade", "menu"}));
    EXPECT_EQ(s.number("Arcade"), 2);  // leaving writes nothing

    // Back through the menu's arcade button: a new ladder at level 1.
    s.enter(game::OpenArcade(*s.game));
    EXPECT_EQ(s.number("Arcade"), 1);
    // The fixture's fixed seed makes this draw repeatable, so the new list cannot match the old
    // one by chance on some runs.
    EXPECT_NE(s.text("ArcadePlayers"), "4,9,12,7,16,23");
    EXPECT_EQ(static_cast<eng::Text&>(s.one("title")).text(), "LEVEL 1");
}

// The road of a whole ladder: Play, the match's end adds a level, the results screen comes back.
TEST(ArcadeScreen, SixWinsUnlockAndSelectTheBoss) {
    // No ladder is stored, so entering the scene has to draw one, with character 3 as the player.
    Screen s("arcade_road", {{"Character", 3}});
    s.open("arcade");
    auto& gs = s.engine->services->gameServices();
    gs.init({});
    gs.login(true, {});
    // Gives the login some frames to complete before any achievement is unlocked.
    s.runMs(100);
    const std::vector<int> ladder = fronttest::numbers(s.text("ArcadePlayers"));
    // Fatal, since the loop and the boss check index all six entries.
    ASSERT_EQ(ladder.size(), 6u);
    for (int level = 1; level <= 6; ++level) {
        ASSERT_EQ(s.scene(), "arcade");
        s.runMs(2100);
        s.press("playButton");
        s.runMs(600);
        ASSERT_EQ(s.scene(), "game");
        EXPECT_EQ(s.number("opCharacter"), ladder[level - 1]);
        // Stands in for winning the match, which is not played here: it raises the stored level,
        // and entering the arcade again shows the result.
        ASSERT_TRUE(game::AdvanceArcade(s.box()));
        s.enter("arcade");
    }
    // Six wins take the level from 1 to 7, one past the last entry, and that value is what brings
    // up the completion view.
    EXPECT_EQ(s.number("Arcade"), 7);
    const int boss = ladder[5];
    EXPECT_EQ(boss, 21);
    EXPECT_EQ(s.box().retrieve("Character21"), eng::Value(true));
    EXPECT_EQ(s.number("Character"), 21);
    EXPECT_EQ(s.number("CharacterPlay"), 3);  // the menu makes the boss the player next time
    EXPECT_EQ(static_cast<eng::Text&>(s.one("title")).text(), "MONSTER UNLOCKED");
    EXPECT_FALSE(s.one("playerFace").isVisible);
    EXPECT_FALSE(s.one("entry6").isVisible);
    // Play is placed far below the visible area, whereas the two faces above are hidden through
    // isVisible.
    EXPECT_GT(s.one("playButton").y, 3000);
    std::vector<std::string> unlocked;
    for (const auto& e : s.of("gs.unlock")) unlocked.push_back(e["id"]);
    // Comparing whole vectors fixes the order of the unlocks and also rules out a repeated or
    // additional one.
    EXPECT_EQ(unlocked,
              (std::vector<std::string>{game::settings::AchCharacterUnlocked, game::settings::AchSpecialUnlocked,
                                        game::settings::AchArcadeComplete}));

    // With the ladder complete there is nothing to confirm, so the back key leaves at once instead
    // of raising the alert.
    s.backKey();
    s.runMs(600);
    EXPECT_TRUE(s.of("alert").empty());
    EXPECT_EQ(s.scene(), "menu");
}

TEST(ArcadeScreen, CompletionUnlocksEveryAchievementOnceAllAreUnlockedAndOnlyWhenConnected) {
    for (const bool connected : {true, false}) {
        // Level 7 is a finished ladder. Everything but its boss, 30, is already unlocked once the
        // loop below has added 1 to 20, so entering the scene supplies the last missing character.
        auto box = unlockedUpTo({{"Arcade", 7}, {"ArcadePlayers", "4,9,12,7,16,30"}, {"Character", 1}}, 29);
        for (int n = 1; n <= 20; ++n) box["Character" + std::to_string(n)] = true;
        Screen s("arcade_all", box);
        // Starts on the splash instead of calling open, so that the login can happen before the
        // arcade scene hands out its rewards.
        s.start("loader");
        if (connected) {
            s.engine->services->gameServices().init({});
            s.engine->services->gameServices().login(true, {});
        }
        s.runMs(100);
        s.enter("arcade");
        // The boss is selected whether or not the player is signed in; the connection decides only
        // the achievements.
        EXPECT_EQ(s.number("Character"), 30);
        EXPECT_EQ(s.engine->services->gameServices().achievementUnlocked(game::settings::AchAllUnlocked), connected);
        EXPECT_EQ(s.engine->services->gameServices().achievementUnlocked(game::settings::AchArcadeComplete), connected);
    }
}

TEST(ArcadeScreen, AnAbsurdStoredCharacterShowsTheFirstOne) {
    // A number too large for an int, a negative one and a text. Converting 1e300 to int is
    // undefined in C++, so its range has to be checked first. The ladder record itself is valid,
    // because drawing a fresh one would overwrite CharacterPlay.
    for (const nlohmann::json& character : {nlohmann::json(1e300), nlohmann::json(-5), nlohmann::json("x")}) {
        Screen s("arcade_character", {{"Arcade", 2}, {"ArcadePlayers", "4,9,12,7,16,23"}, {"CharacterPlay", character}});
        s.open("arcade");
        EXPECT_EQ(static_cast<eng::Image&>(s.one("playerFace")).path, "images/menuplayer1.png") << character.dump();
    }
}

TEST(ArcadeScreen, DamagedLadderStartsAFreshOne) {
    // Each record breaks one rule: the level is a whole number from 1 to 7 stored as a number, and
    // the list is a text of exactly six numbers from 1 to 30. Level 7 is missing here because it
    // is valid and means completion.
    const nlohmann::json damaged[] = {
        {{"Arcade", 8}, {"ArcadePlayers", "4,9,12,7,16,23"}},
        {{"Arcade", 0}, {"ArcadePlayers", "4,9,12,7,16,23"}},
        {{"Arcade", 2.5}, {"ArcadePlayers", "4,9,12,7,16,23"}},
        {{"Arcade", "3"}, {"ArcadePlayers", "4,9,12,7,16,23"}},
        {{"Arcade", 3}, {"ArcadePlayers", "4,9,12,7,16"}},
        {{"Arcade", 3}, {"ArcadePlayers", "4,9,12,7,16,23,24"}},
        {{"Arcade", 3}, {"ArcadePlayers", "4,9,12,7,16,31"}},
        {{"Arcade", 3}, {"ArcadePlayers", "4,0,12,7,16,23"}},
        {{"Arcade", 3}, {"ArcadePlayers", "4,x,12,7,16,23"}},
        {{"Arcade", 3}, {"ArcadePlayers", 5}},
        {{"Arcade", 3}},
    };
    for (const auto& record : damaged) {
        Screen s("arcade_damaged", record);
        s.open("arcade");
        // No record starts at level 1, so reading 1 shows that it was replaced. The count below
        // could not tell for lists that already had six entries, such as the one ending in 31.
        EXPECT_EQ(s.number("Arcade"), 1) << record.dump();
        EXPECT_EQ(fronttest::numbers(s.text("ArcadePlayers")).size(), 6u) << record.dump();
        EXPECT_EQ(static_cast<eng::Text&>(s.one("title")).text(), "LEVEL 1") << record.dump();
    }
}

}  // namespace
