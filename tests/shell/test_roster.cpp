// Roster, language codes, translations, split and the character draws.
#include "shell/roster.h"

#include <set>

#include "shell/translations.h"
#include "tests/shell/shell_fixture.h"

using shelltest::Running;

TEST(Roster, ThirtyCharactersWithTheirVoiceCodes) {
    const auto& roster = game::Roster();
    ASSERT_EQ(roster.size(), 30u);
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(game::characters(n).Gender, n % 2 ? 'm' : 'f') << n;
    EXPECT_EQ(std::string("zcnparlfbs"), [] {
        std::string s;
        for (int n = 21; n <= 30; ++n) s += game::characters(n).Gender;
        return s;
    }());
    EXPECT_EQ(game::characters(1).Name, "Raphael");
    EXPECT_EQ(game::characters(24).Name, "Pink Ninja");
    EXPECT_EQ(game::characters(28).Name, "Super Hero");
    EXPECT_EQ(game::characters(30).Name, "Spartan");
    for (int bad : {0, 31, -4}) EXPECT_EQ(game::characters(bad).Name, "") << bad;
    EXPECT_EQ(game::DisplayName(24), "PINK NINJA");
    EXPECT_EQ(game::DisplayName(99), "");
}

TEST(Roster, LanguageCodesFollowTheIndex) {
    const std::vector<std::string> expected{"EN", "FR", "DE", "ES", "IT", "RU", "PT", "NL", "JP", "CS", "CN", "ID"};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(game::LanguageCode(i), expected[i - 1]);
    for (double bad : {0.0, 13.0, 2.5, -1.0}) EXPECT_EQ(game::LanguageCode(bad), "EN") << bad;
}

TEST(Translations, GivenTextsAndMisses) {
    struct Case {
        const char* code;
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
    };
    for (const auto& c : cases) EXPECT_EQ(game::GetTranslation(c.code, c.tag), c.text) << c.code << " " << c.tag;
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
    box.store("Character", 2.0);
    EXPECT_EQ(game::ChoosePlayCharacter(*r.game), 2);
    EXPECT_EQ(eng::asNumber(box.retrieve("CharacterPlay")), 2);
    // Unlocked: 1, 2 and 25. The opponent is never the player and never locked.
    box.store("Character25", true);
    box.store("Character", 0.0);
    std::set<int> players, opponents;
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
    box.store("Character2", false);
    box.store("Character", 1.0);
    game::ChoosePlayCharacter(*r.game);
    for (int i = 0; i < 20; ++i) {
        const int o = game::ChooseOpponent(*r.game);
        EXPECT_NE(o, 1);
        EXPECT_GE(o, 2);
        EXPECT_LE(o, 20);
    }
}

// The three rows whose texts are fixed (GameBut2 in four languages), exactly as given.
TEST(Translations, TheFixedRowsAreExactlyAsGiven) {
    const std::vector<std::string> codes{"EN", "FR", "DE", "ES", "IT", "RU", "PT", "NL", "JP", "CN", "CS", "ID"};
    const std::vector<std::string> gameMode{"GAME MODE",    "MODE DE JEU", "SPIELMODUS", "MODO DE JUEGO",
                                            "MODALITÀ DI GIOCO", "Режим игры", "MODO DE JOGO", "SPELMODUS",
                                            "ゲームモード", "遊戲模式",    "游戏模式",   "MODE PERMAINAN"};
    const std::vector<std::string> gameBut1{
        "SINGLE MATCH - TAKE ON THE (AI) IN A SINGLE MATCH",
        "MATCH EN SOLO – AFFRONTEZ L’ORDINATEUR EN MATCH DE SIMPLE",
        "EINZELSPIEL - ENGAGIERE DEN (AI) IN EINEM EINZELSPIEL",
        "PARTIDA INDIVIDUAL – GANE AL (AI) EN UNA PARTIDA INDIVIDUAL",
        "SINGLE MATCH – COMPETI CON (AI) IN UN SINGLE MATCH",
        "Один матч – сыграйте один матч с компьютером",
        "ENCONTRO ÚNICO – DEFRONTA O COMPUTADOR NUM ÚNICO ENCONTRO",
        "ENKELE MATCH – SPEEL TEGEN DE (AI) IN EEN ENKELE MATCH",
        "シングルマッチ－シングルマッチで（AI）を獲得",
        "單人遊戲模式——在比賽中使用（AI）",
        "单人游戏模式——在比赛中使用（AI）",
        "PERTANDINGAN TUNGGAL – BAWA (AI) DALAM PERMAINAN TUNGGAL"};
    const std::vector<std::string> gameBut2{
        "MULTI-PLAYER - CHALLENGE A FRIEND IN A SINGLE MATCH", "MULTIJOUEUR – DÉFIEZ UN AMI EN MATCH DE SIMPLE",
        "MEHRSPIELER - FORDERE EINEN FREUND IN EINEM EINZELSPIEL HERAUS",
        "MÚLTIPLES JUGADORES – DESAFÍE A UN AMIGO EN UNA PARTIDA INDIVIDUAL"};
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(game::GetTranslation(codes[i], "GameMode"), gameMode[i]) << codes[i];
        EXPECT_EQ(game::GetTranslation(codes[i], "GameBut1"), gameBut1[i]) << codes[i];
        if (i < gameBut2.size()) {
            EXPECT_EQ(game::GetTranslation(codes[i], "GameBut2"), gameBut2[i]) << codes[i];
        }
    }
    // Language 10 is CS (simplified), 11 CN (traditional): the text follows the code.
    EXPECT_EQ(game::GetTranslation(game::LanguageCode(10), "GameMode"), "游戏模式");
    EXPECT_EQ(game::GetTranslation(game::LanguageCode(11), "GameMode"), "遊戲模式");
}
