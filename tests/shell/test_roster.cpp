// Roster, language codes, translations, split and the character draws.
#include "shell/roster.h"

#include <set>

#include "shell/translations.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

// Checks the tables and small helpers behind the screens, then the draws that pick who plays. The
// table tests need no running game and also fix what a miss gives back, which is an empty text.
// The draw tests start a game, because the draws read `Character` and the unlock flags from its
// box and write `CharacterPlay` and `opCharacter` back. There the player has to be chosen before
// the opponent, who must be someone else.
TEST(Roster, ThirtyCharactersWithTheirVoiceCodes) {
    const auto& roster = game::Roster();
    ASSERT_EQ(roster.size(), 30u);
    // Odd numbers carry 'm' and even ones 'f', but only up to 20; from 21 on each character has a
    // letter of its own.
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(game::characters(n).Gender, n % 2 ? 'm' : 'f') << n;
    // Joins the codes of 21 to 30 in order, so one comparison checks both the letters and their
    // places: 21 has the first, 'z', and 30 the last, 's'.
    EXPECT_EQ(std::string("zcnparlfbs"), [] {
        std::string s;
        for (int n = 21; n <= 30; ++n) s += game::characters(n).Gender;
        return s;
    }());
    EXPECT_EQ(game::characters(1).Name, "Raphael");
    EXPECT_EQ(game::characters(24).Name, "Pink Ninja");
    EXPECT_EQ(game::characters(28).Name, "Super Hero");
    EXPECT_EQ(game::characters(30).Name, "Spartan");
    // Numbers outside 1 to 30 still give a character, one with an empty name, so a caller has to
    // test the name to notice the miss.
    for (int bad : {0, 31, -4}) EXPECT_EQ(game::characters(bad).Name, "") << bad;
    EXPECT_EQ(game::DisplayName(24), "PINK NINJA");
    EXPECT_EQ(game::DisplayName(99), "");
}

TEST(Translations, GivenTextsAndMisses) {
    struct Case {
        const char* code;
        // Codes and tags must match exactly: a different case or a trailing space is a miss, and
        // there is no fallback to English.
        const char* tag;
        const char* text;
    };
    const Case cases[] = {
        {"EN", "GameMode", "GAME MODE"},
        {"CN", "GameMode", "遊戲模式"},
        {"CS", "GameMode", "游戏模式"},
        {"RU", "GameMode", "Режим игры"},
        {"EN", "GameBut1", "SINGLE MATCH - TAKE ON THE (AI) IN A SINGLE MATCH"},
        {"ES", "GameBut2", "MÚLTIPLES JUGADORES – DESAFÍE A UN AMIGO EN UNA PARTIDA INDIVIDUAL"},
        {"EN", "gamemode", ""},
        {"EN", "GameMode ", ""},
        {"en", "GameMode", ""},
        {"XX", "GameMode", ""},
        {"", "GameMode", ""},
        {"EN", "NoSuchTag", ""},
        {"JP", "GameMode", "ゲームモード"},
        {"FR", "GameBut1", "MATCH EN SOLO – AFFRONTEZ L’ORDINATEUR EN MATCH DE SIMPLE"},
        {"DE", "GameBut2", "MEHRSPIELER - FORDERE EINEN FREUND IN EINEM EINZELSPIEL HERAUS"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::GetTranslation(c.code, c.tag), c.text) << c.code << " " << c.tag;
    // The stored language index names the code: 10 is simplified Chinese (CS), 11 traditional (CN);
    // anything but a whole number from 1 to 12 reads as English.
    const std::pair<double, const char*> languages[] = {{1, "EN"}, {10, "CS"}, {11, "CN"}, {12, "ID"},
                                                        {0, "EN"}, {13, "EN"}, {2.5, "EN"}, {-1, "EN"}};
    for (const auto& [index, code] : languages) EXPECT_EQ(game::LanguageCode(index), code) << index;
    EXPECT_EQ(game::GetTranslation(game::LanguageCode(10), "GameMode"), "游戏模式");
    EXPECT_EQ(game::GetTranslation(game::LanguageCode(11), "GameMode"), "遊戲模式");
}

TEST(Translations, EveryTagTheScreensUseHasTextInAllTwelveLanguages) {
    const std::vector<std::string> used{
        "GameMode", "GameBut1", "GameBut2", "GameBut3", "GameBut4", "Random", "Sound", "Music", "Vibration",
        "Language", "SoundTrack", "Difficulty", "GamesWin", "PlayPractice", "MoreGames", "RateIt", "ExitGame",
        "ExitGame2", "ArcadeTxt", "Level", "Boss", "ArcadeComplete", "ArcadeUnlocked", "Unlocked", "LeaveArcade",
        "LeaveArcadeTxt", "RO16", "QF", "SF", "Finals", "Champ", "StartNewT", "StartNewTxt", "MatchWinner",
        "SkelvaneChamp", "MatchLost", "PointsScored", "GameWon", "GameLost", "DM", "TotalWon", "GameOver",
        "KnockedOut", "Rematch", "NextGift", "Wow", "OhNo"};
    ASSERT_EQ(used.size(), 47u);
    // Vectors compare in order, so a new tag must be added to the list above at the same place as
    // in the table, and the count of 47 raised with it.
    EXPECT_EQ(game::TranslationTags(), used);
    for (const auto& tag : used) {
        std::set<std::string> seen;
        for (const auto& code : game::LanguageCodes()) {
            const auto text = game::GetTranslation(code, tag);
            EXPECT_FALSE(text.empty()) << tag << " " << code;
            seen.insert(text);
        }
        // Simplified and traditional Chinese may coincide; a row that is the same in every language
        // was most likely not translated at all.
        EXPECT_GT(seen.size(), 2u) << tag;
    }
}

TEST(Split, PiecesBetweenSeparators) {
    struct Case {
        std::string text, sep;
        // There is always one piece more than there are separators, and empty pieces are kept:
        // "1,,2," has three commas and gives four pieces. A longer separator such as "--" is
        // matched as a whole.
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {"3,7,21", ",", {"3", "7", "21"}},
        {"5", ",", {"5"}},
        {"", ",", {""}},
        {"1,,2,", ",", {"1", "", "2", ""}},
        {"a--b--c", "--", {"a", "b", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(game::split(c.text, c.sep), c.pieces) << c.text;
}

TEST(Unlocking, PriceSplitsAtTwenty) {
    EXPECT_EQ(game::UnlockPrice(1), 200);
    EXPECT_EQ(game::UnlockPrice(20), 200);
    EXPECT_EQ(game::UnlockPrice(21), 2000);
    EXPECT_EQ(game::UnlockPrice(30), 2000);
}

TEST(ChooseCharacters, StoredCharacterOrARandomUnlockedOneAndADifferentOpponent) {
    Running r(shelltest::freshDir("choose"));
    r.start();
    auto& box = r.game->scores();
    // The default is 1, so a result of 2 can only come from the stored choice.
    box.store("Character", 2.0);
    EXPECT_EQ(game::ChoosePlayCharacter(*r.game), 2);
    EXPECT_EQ(eng::asNumber(box.retrieve("CharacterPlay")), 2);
    // Unlocked: 1, 2 and 25. The opponent is never the player and never locked.
    box.store("Character25", true);
    // A stored 0 stands for a random character, so from here on each call draws anew.
    box.store("Character", 0.0);
    std::set<int> players, opponents;
    // Many rounds, so that each of the three unlocked characters should turn up on both sides; the
    // sets below demand exactly that.
    for (int i = 0; i < 200; ++i) {
        const int p = game::ChoosePlayCharacter(*r.game);
        const int o = game::ChooseOpponent(*r.game);
        players.insert(p);
        opponents.insert(o);
        EXPECT_NE(p, o);
        EXPECT_EQ(eng::asNumber(box.retrieve("opCharacter")), o);
    }
    EXPECT_EQ(players, (std::set<int>{1, 2, 25}));
    EXPECT_EQ(opponents, (std::set<int>{1, 2, 25}));
}

TEST(ChooseCharacters, OnlyThePlayersCharacterUnlockedStillGivesAnOpponent) {
    Running r(shelltest::freshDir("choose2"));
    r.start();
    auto& box = r.game->scores();
    // Start-up unlocks 1 and 2, so locking 2 again leaves the player's own character as the only
    // unlocked one.
    box.store("Character2", false);
    box.store("Character", 1.0);
    game::ChoosePlayCharacter(*r.game);
    for (int i = 0; i < 20; ++i) {
        // With no unlocked opponent left, the draw falls back on the locked ordinary characters, 2
        // to 20, and does not reach the bosses from 21 up.
        const int o = game::ChooseOpponent(*r.game);
        EXPECT_NE(o, 1);
        EXPECT_GE(o, 2);
        EXPECT_LE(o, 20);
    }
}
