// The home screen, the game-mode panel and the slides between the screens.
#include "tests/frontend/menu_fixture.h"

namespace {

using menutest::Menu;
using menutest::playedBefore;

// On a store without an earlier play, the Play button leads straight into the practice rather than
// to the mode panel. `control` is appended to the scene name, so "x" ends in "gametutorialx".
TEST(MenuPlay, FirstPlayEntersThePracticeWithTheChosenOrFirstCharacter) {
    struct Case {
        double character;
        std::string control;
        double playedWith;
    } cases[] = {{0, "", 1}, {0, "x", 1}, {2, "", 2}};
    // A stored character of 0 is played as 1, while a stored 2 is kept.
    for (const auto& c : cases) {
        Menu m({{"Character", c.character}, {"ControlType", c.control}});
        // Taken just before the tap, so that the first sound after it is the click of this press
        // and not one from building the menu.
        const size_t mark = m.soundMark();
        m.tap(160, 290);
        m.runMs(600);
        EXPECT_EQ(m.scenesEntered().back(), "gametutorial" + c.control);
        EXPECT_EQ(m.number("CharacterPlay"), c.playedWith) << c.character;
        // The opponent is random, so only its difference from the player can be checked.
        EXPECT_NE(m.number("opCharacter"), c.playedWith);
        EXPECT_EQ(m.game->Round, 1);
        EXPECT_EQ(m.soundsSince(mark).front(), "2:" + menutest::kClick);
        EXPECT_FALSE(m.of("fade").empty());
        EXPECT_TRUE(eng::asBool(m.box().retrieve("FirstTime")));  // only the course's end clears it
    }
}

// Each case builds a menu of its own, because a press leaves it. `single` says whether "Single" is
// stored as the game type, and `fades` whether exactly one fade is expected or none.
TEST(MenuModes, EachModeButtonEntersItsSceneWithItsStoreWrites) {
    struct Case {
        double y;
        std::string control, scene;
        bool single, fades;
    } cases[] = {{140, "", "game", true, true},      {140, "x", "gamex", true, true},
                 {230, "", "game2", false, true},    {230, "x", "game2x", false, true},
                 {320, "x", "tournament", false, false}, {410, "", "arcade", false, false},
                 // a damaged control type names no other scene
                 {140, "gameabc", "game", true, true},   {230, "X", "game2", false, true}};
    for (const auto& c : cases) {
        // With `Character` 0 the build draws a character; the match must play that same one.
        Menu m(playedBefore({{"Character", 0}, {"ControlType", c.control}, {"Arcade", 3}, {"Tournament", 2},
                             {"Character7", true}, {"Character9", true}}));
        // Read before the press: a second draw on the way out would show as a different number in
        // the match.
        const double previewed = m.number("CharacterPlay");
        // Any value but 1 will do; it makes the reset to round 1 visible.
        m.game->Round = 4;
        m.openGameModes();
        m.tap(160, c.y);
        m.runMs(600);
        EXPECT_EQ(m.scenesEntered().back(), c.scene);
        EXPECT_EQ(m.number("CharacterPlay"), previewed) << c.scene;
        EXPECT_EQ(m.game->Round, 1);
        EXPECT_EQ(m.game->PlayerOne + m.game->PlayerTwo, 0);
        EXPECT_EQ(m.box().retrieve("FirstGame"), eng::Value(false));
        EXPECT_EQ(eng::asText(m.box().retrieve("GameType")), c.single ? "Single" : "") << c.scene;
        EXPECT_EQ(m.of("fade").size(), c.fades ? 1u : 0u) << c.scene;
        // What the menu saved as it left (the ladder and the bracket build their records after).
        nlohmann::json saved;
        // Keeps the last save of the scores before the scene is entered; without the break, later
        // saves by that scene would replace it. If there was no such save, `saved` stays null and
        // `value` below throws, which fails the test.
        for (const auto& e : m.events) {
            if (e.value("ev", "") == "scene" && e.value("name", "") == c.scene) break;
            if (e.value("ev", "") == "save" && e.value("box", "") == "scores") saved = e["data"];
        }
        // Only the arcade button drops the stored ladder (3 here). The bracket's 2 outlives every
        // button, the tournament's own included.
        EXPECT_EQ(saved.contains("Arcade"), c.scene != "arcade") << c.scene;
        EXPECT_EQ(saved.value("Tournament", 0), 2) << c.scene;
    }
}

// Times two presses against the one-second wait: first a repeated press on the same button, then
// Play after a panel was opened and closed again quickly.
TEST(MenuSlides, AnOpeningWaitsASecondBeforeTheNext) {
    Menu m(playedBefore());
    size_t mark = m.soundMark();
    m.tap(60, 430);
    m.runMs(300);
    m.tap(60, 430);  // the bar still stands under the finger: a second click, no second opening
    m.runMs(1000);
    // One sound for each tap on the bar; the second tap came about 300 ms after the first, well
    // within the wait.
    EXPECT_EQ(m.soundsSince(mark).size(), 2u);
    EXPECT_EQ(m.find("SettingsPanel")->x, 0);
    m.tap(160, 430);  // Back
    m.runMs(1100);
    EXPECT_EQ(m.find("SettingsPanel")->x, -1000);
    EXPECT_EQ(m.find("HomeGroup")->y, 0);

    // A new mark, so that the clicks of the first half are not counted again.
    mark = m.soundMark();
    m.tap(260, 430);  // Leader opens
    m.runMs(100);
    m.backKey();  // closes while it still slides
    m.runMs(100);
    // Only some 200 ms have passed since Leader opened. Closing the panel does not end the wait,
    // so the mode panel must stay at its resting place of -1000.
    m.tap(160, 290);  // Play within the second after the opening: ignored, no click
    m.runMs(1200);
    EXPECT_EQ(m.soundsSince(mark).size(), 2u);  // Leader and the back key
    EXPECT_EQ(m.find("GameModePanel")->y, -1000);
    EXPECT_EQ(m.find("LeaderPanel")->x, 1480);
}

// Answers count from 1: the first button exits, the second cancels. After the cancel the key must
// ask again, which shows that the first alert left nothing blocked.
TEST(MenuBack, OnHomeItAsksToExitAndCancelLeavesTheMenuAsItWas) {
    Menu m(playedBefore());
    m.backKey();
    ASSERT_EQ(m.of("alert").size(), 1u);
    EXPECT_EQ(m.of("alert")[0]["title"], "EXIT GAME");
    EXPECT_EQ(m.of("alert")[0]["message"], "ARE YOU SURE YOU WANT TO EXIT?");
    m.engine->services->answerAlert(2);
    m.runMs(100);
    EXPECT_TRUE(m.of("exit").empty());
    EXPECT_EQ(m.find("HomeGroup")->y, 0);
    m.backKey();
    m.engine->services->answerAlert(1);
    m.runMs(50);
    EXPECT_EQ(m.of("exit").size(), 1u);
}

// The three x positions are the buttons of the bottom bar, for settings, characters and leader, so
// every panel opened from there is covered.
TEST(MenuBack, DuringASlideItClosesThePanelAndNeverAsksToExit) {
    for (double x : {60.0, 160.0, 260.0}) {
        Menu m(playedBefore());
        m.tap(x, 430);
        m.runMs(150);  // the panel has barely moved yet
        m.backKey();
        m.runMs(1100);
        EXPECT_TRUE(m.of("alert").empty()) << x;
        EXPECT_EQ(m.find("HomeGroup")->y, 0);
        // At 1000 the Back button is parked below the canvas again.
        EXPECT_EQ(m.find("Back")->y, 1000);
        // The single alert shows that the earlier key press was used up by closing the panel, and
        // that the key works again once the slide is over.
        m.backKey();  // now on the settled home screen
        EXPECT_EQ(m.of("alert").size(), 1u);
    }
}

TEST(MenuBack, OpenedOnTheGameModesItReturnsHome) {
    Menu m(playedBefore(), {}, 7);
    // Set before the scene is entered again, because the fixture has already built a menu. The new
    // build reads the flag and clears it, so that a later build opens on the home screen.
    m.game->ShowGameMode = true;
    m.engine->scenes->gotoScene("menu", eng::Transition::None);
    m.runMs(100);
    EXPECT_FALSE(m.game->ShowGameMode);
    EXPECT_EQ(m.find("GameModePanel")->y, 0);
    EXPECT_EQ(m.find("HomeGroup")->y, -1000);
    m.backKey();
    m.runMs(1100);
    // The mode panel counts as open although no slide brought it in, so the back key closes it
    // instead of asking to exit.
    EXPECT_TRUE(m.of("alert").empty());
    EXPECT_EQ(m.find("GameModePanel")->y, -1000);
    EXPECT_EQ(m.find("HomeGroup")->y, 0);
}

// Compares the stored draw with the preview's picture in every build. Repeats are allowed; only
// the same character in all eight builds fails the last check.
TEST(MenuBuild, WithRandomCharacterEachBuildDrawsAnewAndThePreviewShowsIt) {
    Menu m(playedBefore({{"Character", 0}, {"Character5", true}, {"Character9", true}, {"Character12", true}}));
    std::set<double> drawn;
    for (int i = 0; i < 8; ++i) {
        // Read before the scene is entered again, as that build draws anew and would no longer
        // match this preview.
        const double c = m.number("CharacterPlay");
        drawn.insert(c);
        EXPECT_EQ(m.get<eng::Sprite>("HomePreview").sheet.path, "images/dance" + std::to_string(int(c)) + ".png");
        m.engine->scenes->gotoScene("menu", eng::Transition::None);
        m.runMs(50);
    }
    EXPECT_GT(drawn.size(), 1u);
}

TEST(MenuMusic, TheFirstMenuTrackIsTrackOneAndMusicOffKeepsTheStoredTrack) {
    {
        // An empty store, as on the very first start. The block ends this menu's life before the
        // next one is built.
        Menu m(nlohmann::json::object());
        ASSERT_FALSE(m.of("sound").empty());
        EXPECT_EQ(m.of("sound")[0]["file"], "audio/menumusic1.wav");
        EXPECT_EQ(m.game->myMusic, 1);
    }
    Menu m(playedBefore({{"MusicOn", false}, {"Soundtrack", 0}}));
    EXPECT_EQ(m.game->myMusic, 0);
    // Channel 1 carries the music. Sounds on other channels may occur, so the channel is checked
    // rather than an empty list.
    for (const auto& s : m.of("sound")) EXPECT_NE(s["ch"], 1);
}

}  // namespace
