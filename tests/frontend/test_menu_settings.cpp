// The settings panel: every button's store writes, clicks and labels.
#include "shell/build_settings.h"
#include "shell/more_scene.h"
#include "shell/translations.h"
#include "tests/frontend/menu_fixture.h"

namespace {

using menutest::Menu;
using menutest::playedBefore;

// Starts at 11 so that three presses cover a plain step, the wrap from 12 to 1 and the step after
// it.
TEST(MenuSettings, LanguageStepsThroughAllTwelveAndRelabelsAtOnce) {
    Menu m(playedBefore({{"Language", 11}}));
    m.openSettings();
    const std::vector<std::pair<double, std::string>> steps{{12, "ID"}, {1, "EN"}, {2, "FR"}};
    for (const auto& [index, code] : steps) {
        m.setting(280, 110);
        EXPECT_EQ(m.number("Language"), index);
        EXPECT_EQ(m.get<eng::Sprite>("Language").sequence(), code);
        // Samples labels from several panels, not just the open one: all of them change with the
        // press, without the menu being built again.
        for (const auto& [name, tag] : std::vector<std::pair<std::string, std::string>>{
                 {"GameModeTitle", "GameMode"}, {"Game3Label", "GameBut3"}, {"RandomLabel", "Random"},
                 {"SoundLabel", "Sound"}, {"RateLabel", "RateIt"}, {"TimeLabel", "GamesWin"}})
            EXPECT_EQ(m.get<eng::Text>(name).text(), game::GetTranslation(code, tag)) << name << " in " << code;
        // These two do not follow the language: the first is a fixed name, the second the
        // character's display name.
        EXPECT_EQ(m.get<eng::Text>("FacebookLabel").text(), "FACEBOOK");
        EXPECT_EQ(m.get<eng::Text>("SlotLabel1").text(), game::DisplayName(1));
    }
    // The first key press only closes the panel. The slide has to end before the second one can
    // bring up the alert.
    m.backKey();  // the exit alert, asked on home, speaks the new language
    m.runMs(1100);
    m.backKey();
    EXPECT_EQ(m.of("alert").back()["title"], game::GetTranslation("FR", "ExitGame"));
}

// The click belongs to the press that turns sound off, so it is still heard; the press that turns
// sound on makes none. Comparing whole lists also rules out a second sound.
TEST(MenuSettings, SoundOffClicksAndSoundOnIsSilent) {
    Menu m(playedBefore());
    m.openSettings();
    size_t mark = m.soundMark();
    m.setting(40, 110);
    EXPECT_EQ(m.soundsSince(mark), std::vector<std::string>{"2:" + menutest::kClick});
    EXPECT_EQ(m.box().retrieve("SoundOn"), eng::Value(false));
    EXPECT_EQ(m.get<eng::Sprite>("Sound").sequence(), "off");
    mark = m.soundMark();
    m.setting(40, 110);
    EXPECT_TRUE(m.soundsSince(mark).empty());
    EXPECT_EQ(m.box().retrieve("SoundOn"), eng::Value(true));
}

// Difficulty goes 2, 3, 2, and the round time 3, 1, 2, 3, 1. Each change of difficulty also clears
// the movement counts and puts `DifficultyMod` back to 0.2.
TEST(MenuSettings, DifficultyTimeAndControlsCycleAndAreStored) {
    Menu m(playedBefore({{"Difficulty", 2}, {"Roundtime", 3}, {"MoveUp", 2}, {"MoveDown", 1}, {"DifficultyMod", 0.6}}));
    m.openSettings();
    for (double expected : {3.0, 2.0}) {
        // Stored again in each pass, since the first press has already set it to 0 and the second
        // reset would otherwise prove nothing.
        m.box().store("MoveUp", 4.0);
        m.setting(120, 200);
        EXPECT_EQ(m.number("Difficulty"), expected);
        EXPECT_EQ(m.number("DifficultyMod"), 0.2);
        EXPECT_EQ(m.number("MoveUp"), 0);
        EXPECT_EQ(m.number("MoveDown"), 0);
        EXPECT_EQ(m.get<eng::Sprite>("Difficulty").sequence(), std::to_string(int(expected)));
    }
    for (double expected : {1.0, 2.0, 3.0, 1.0}) {
        m.setting(200, 200);
        EXPECT_EQ(m.number("Roundtime"), expected);
        EXPECT_EQ(m.get<eng::Sprite>("Time").sequence(), std::to_string(int(expected)));
    }
    // The controls button. Its sprite is named "Soundtrack" and shows sequence "2" for the control
    // type "x".
    m.setting(40, 200);
    EXPECT_EQ(eng::asText(m.box().retrieve("ControlType")), "x");
    EXPECT_EQ(m.get<eng::Sprite>("Soundtrack").sequence(), "2");
    EXPECT_EQ(m.number("Soundtrack"), 0);  // the key of that name is not this button's
    // Leaves the settings to show that the new control type takes effect in the same menu: the
    // button at y 230 now enters "game2x" instead of "game2".
    m.tap(160, 430);
    m.runMs(1100);
    m.openGameModes();
    m.tap(160, 230);
    m.runMs(600);
    EXPECT_EQ(m.scenesEntered().back(), "game2x");
}

TEST(MenuSettings, MusicOnAfterAFadeStartsAtFullVolume) {
    Menu m(playedBefore({{"Soundtrack", 4}}));
    m.openSettings();
    m.setting(120, 110);  // off
    EXPECT_EQ(m.box().retrieve("MusicOn"), eng::Value(false));
    EXPECT_FALSE(m.engine->audio->isPlaying(1));
    // The 200 ms that follow outlast the 100 ms fade, so it is finished before the music is turned
    // on.
    m.engine->audio->fadeOut(1, 100);  // what a court scene's way out leaves behind
    m.runMs(200);
    // Counted after the fade, so that a higher count below must come from the press that turns the
    // music on.
    const size_t volumes = m.of("volume").size();
    m.setting(120, 110);  // on
    EXPECT_EQ(m.box().retrieve("MusicOn"), eng::Value(true));
    EXPECT_EQ(m.engine->audio->volume(1), 1);
    EXPECT_GT(m.of("volume").size(), volumes);
    // The stored `Soundtrack` of 4 picks the file, and `myMusic` follows it.
    EXPECT_EQ(m.of("sound").back()["file"], "audio/menumusic4.wav");
    EXPECT_EQ(m.game->myMusic, 4);
}

// Vibration starts switched on, so the first press turns it off and must not vibrate; the second
// turns it on and gives one vibration as a sample.
TEST(MenuSettings, VibrationOnVibratesOnce) {
    Menu m(playedBefore());
    m.openSettings();
    m.setting(200, 110);
    EXPECT_EQ(m.box().retrieve("VibeOn"), eng::Value(false));
    EXPECT_TRUE(m.of("vibrate").empty());
    m.setting(200, 110);
    EXPECT_EQ(m.box().retrieve("VibeOn"), eng::Value(true));
    EXPECT_EQ(m.of("vibrate").size(), 1u);
}

// The practice can be entered from the settings too, after the first play. With `Character` 0 it
// needs a drawn character.
TEST(MenuSettings, PracticeDrawsARandomCharacterAndLeavesFirstTime) {
    Menu m(playedBefore({{"Character", 0}, {"ControlType", "x"}, {"Character8", true}, {"Character15", true}}));
    m.openSettings();
    m.setting(280, 200);
    m.runMs(600);
    EXPECT_EQ(m.scenesEntered().back(), "gametutorialx");
    const double played = m.number("CharacterPlay");
    // The draw must be an unlocked one: a draw of 8, for example, looks up "Character8".
    EXPECT_TRUE(eng::asBool(m.box().retrieve("Character" + std::to_string(int(played)))));
    EXPECT_NE(m.number("opCharacter"), played);
    EXPECT_EQ(m.box().retrieve("FirstTime"), eng::Value(false));
    EXPECT_EQ(m.box().retrieve("FirstGame"), eng::Value(false));
    EXPECT_EQ(m.of("fade").size(), 1u);
}

TEST(MenuSettings, TheLinksOpenTheirPagesAndMoreGamesKeepsTheMusic) {
    // The three links are pressed first because they leave the menu standing; the more-games
    // button leaves it for another scene.
    Menu m(playedBefore());
    m.openSettings();
    m.setting(120, 292);
    m.setting(40, 384);
    m.setting(280, 384);
    const auto opened = m.of("openURL");
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0]["url"], "market://details?id=com.vortelk.skelvane");
    // The game's own page is a store link like those of the more-games list.
    EXPECT_EQ(opened[0]["url"].get<std::string>(),
              game::StoreLinkFor(std::string(game::settings::MoreGamesLinkScheme) + "skelvane/").value_or("none"));
    EXPECT_NE(opened[1]["url"].get<std::string>().find("facebook"), std::string::npos);
    EXPECT_NE(opened[2]["url"].get<std::string>().find("twitter"), std::string::npos);
    m.setting(40, 292);
    m.runMs(600);
    EXPECT_EQ(m.scenesEntered().back(), "more");
    // Both checks belong together: no fade was started, and channel 1 is still playing in the new
    // scene.
    EXPECT_TRUE(m.of("fade").empty());
    EXPECT_TRUE(m.engine->audio->isPlaying(1));
}

// The first finger goes down on the strip and is never lifted, so the carousel holds the input for
// the whole test.
TEST(MenuSettings, NoButtonReactsWhileTheCarouselIsDragged) {
    Menu m(playedBefore());
    m.openCharacters();
    m.touch(eng::TouchPhase::Began, 200, 250);
    // A second finger on the Back button while the first one drags.
    const size_t mark = m.soundMark();
    m.touch(eng::TouchPhase::Began, 160, 430, 2);
    m.touch(eng::TouchPhase::Ended, 160, 430, 2);
    // Long enough for a slide to finish, so a panel still at 0 means that Back started none.
    m.runMs(1100);
    EXPECT_TRUE(m.soundsSince(mark).empty());
    EXPECT_EQ(m.find("CharactersPanel")->y, 0);
}

}  // namespace
