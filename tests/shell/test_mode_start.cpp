// Every way into a match: the scene entered, the globals and what the store holds afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "shell/mode_start.h"
#include "shell/progress_records.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shelltest::Running;

// Calls the functions that start or replay a match on a running game and compares the scene name
// returned, the match globals on the game object and the values left in the box. `prepared` builds
// the common starting state, whose values differ from those a fresh match should have, so a reset
// or draw that did not happen shows up as an old value. `Started` owns the running game and its
// `box()` hands out a reference into it, so that reference must not outlive the struct. The tests
// then differ in the function they call and the keys they store first.
struct Started {
    std::unique_ptr<Running> run;
    eng::Box& box() { return run->game->scores(); }
    double number(const char* key) { return eng::asNumber(box().retrieve(key)); }
};

// A started game with `Character` 0 (random), characters 1..4 unlocked, `CharacterPlay` 3 as
// the menu's build left it, the contact hit, and a match half played.
Started prepared(const std::string& tag) {
    // Start-up has to run before the stores below, because it fills an empty box with defaults;
    // `Character`, for one, begins as 1 and is then overwritten with 0.
    Started s{std::make_unique<Running>(shelltest::freshDir(tag))};
    s.run->start();
    auto& box = s.box();
    box.store("Character", 0.0);
    // The defaults unlock only 1 and 2. Adding 3 and 4 makes the stored `CharacterPlay` of 3 an
    // unlocked character and leaves three possible opponents for it.
    for (int n = 1; n <= 4; ++n) box.store("Character" + std::to_string(n), true);
    box.store("CharacterPlay", 3.0);
    box.store("ControlType", std::string("x"));
    // Not one of the game types the starts write, so finding it afterwards shows that the start
    // left `GameType` alone.
    box.store("GameType", std::string("Before"));
    s.run->game->Round = 3;
    s.run->game->PlayerOne = 1;
    s.run->game->PlayerTwo = 1;
    return s;
}

TEST(ModeStart, MenuStartsResetTheMatchAndKeepTheChosenCharacter) {
    struct Case {
        const char* name;
        std::function<std::string(game::Game&)> start;
        std::string scene, gameType;
        bool firstGameCleared, opponentChosen;
    } cases[] = {
        {"single", game::StartSingleMatch, "gamex", "Single", true, true},
        {"two-player", game::StartTwoPlayerMatch, "game2x", "Before", true, true},
        {"practice from Play", game::StartFirstPractice, "gametutorialx", "Before", false, true},
        {"tournament", game::OpenTournament, "tournament", "Before", true, false},
        {"arcade", game::OpenArcade, "arcade", "Before", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Started s = prepared("menu_start");
        // Gives every start a level to keep or drop: only the arcade start is expected to remove
        // it.
        s.box().store("Arcade", 4.0);
        EXPECT_EQ(c.start(*s.run->game), c.scene);
        EXPECT_EQ(eng::asText(s.box().retrieve("GameType")), c.gameType);
        // Start-up left `FirstGame` true, so a start that clears it leaves false and the practice
        // start leaves true; hence the negation.
        EXPECT_EQ(s.box().retrieve("FirstGame"), eng::Value(!c.firstGameCleared));
        // Play into the course with `Character` 0 plays character 1; every other start keeps 3.
        EXPECT_EQ(s.number("CharacterPlay"), std::string(c.name) == "practice from Play" ? 1 : 3);
        // Opening the tournament or the arcade chooses no opponent here, so opponent, round and
        // score are checked for the other three starts only.
        if (c.opponentChosen) {
            const double op = s.number("opCharacter");
            EXPECT_TRUE(op >= 1 && op <= 4 && op != s.number("CharacterPlay")) << op;
            EXPECT_EQ(s.run->game->Round, 1);
            EXPECT_EQ(s.run->game->PlayerOne + s.run->game->PlayerTwo, 0);
        }
        EXPECT_EQ(eng::isAbsent(s.box().retrieve("Arcade")), c.scene == "arcade");
        // Everything written is saved at once (on the writer thread, so wait for it).
        ASSERT_TRUE(s.run->engine->store->flush());
        const auto saved = nlohmann::json::parse(std::ifstream(s.run->dir + "/scores.json"));
        EXPECT_EQ(saved["CharacterPlay"], s.number("CharacterPlay"));
        // The removal must reach the saved file as well as the box in memory, or the old level
        // would return at the next launch.
        EXPECT_EQ(saved.contains("Arcade"), c.scene != "arcade");
    }
}

TEST(ModeStart, PracticeAndTwoPlayerRematchDrawThePlayerAnew) {
    for (auto start : {game::StartPractice, game::StartTwoPlayerRematch}) {
        Started s = prepared("redraw");
        s.box().store("CharacterPlay", 30.0);  // locked, so only a new draw replaces it
        const std::string scene = start(*s.run->game);
        EXPECT_TRUE(scene == "gametutorialx" || scene == "game2x") << scene;
        // Characters 1 to 4 are the only unlocked ones, so any result up to 4 must have replaced
        // the stored 30.
        EXPECT_LE(s.number("CharacterPlay"), 4);
        EXPECT_NE(s.number("opCharacter"), s.number("CharacterPlay"));
        EXPECT_EQ(s.run->game->Round, 1);
        EXPECT_EQ(eng::asText(s.box().retrieve("GameType")), "Before");
    }
}

TEST(ModeStart, ArcadeAndTournamentPlayTheirRecordsOpponent) {
    Started s = prepared("records");
    // Levels count from 1 and the array from 0: level 3 meets `players[2]`, which is 13.
    game::ArcadeLadder ladder{3, {4, 9, 13, 2, 17, 21}};
    EXPECT_EQ(game::StartArcadeMatch(*s.run->game, ladder), "gamex");
    EXPECT_EQ(s.number("opCharacter"), 13);
    EXPECT_EQ(s.number("CharacterPlay"), 3);
    EXPECT_EQ(eng::asText(s.box().retrieve("GameType")), "Arcade");
    EXPECT_EQ(s.run->game->Round, 1);

    // The arcade start has just set the round to 1. Without raising it again, the last check would
    // pass even if the tournament start did not reset it.
    s.run->game->Round = 2;
    // Stage 2 uses the second list, where the player is entry 0 and the opponent entry 1, giving 7
    // against 25. Reading stage 1 by mistake would give 12 as the opponent.
    game::TournamentBracket bracket{2, {{7, 12, 3, 25, 9, 30, 14, 2, 4, 5, 6, 8, 10, 11, 13, 15}, {7, 25, 9, 2, 4, 8, 10, 15}}};
    EXPECT_EQ(game::StartTournamentMatch(*s.run->game, bracket), "gamex");
    EXPECT_EQ(s.number("CharacterPlay"), 7);  // the tournament's own player, whatever the menu chose
    EXPECT_EQ(s.number("opCharacter"), 25);
    EXPECT_EQ(eng::asText(s.box().retrieve("GameType")), "Tournament");
    EXPECT_EQ(s.run->game->Round, 1);
}

TEST(ModeStart, AReplaySetsTheRecordBackToTheLostMatch) {
    struct Case {
        const char* gameType;
        const char* key;
        // The arcade goes back by one level, 4 to 3, because the match end had already added one.
        // The tournament returns to `CurTournament`, 5 to 2, since a lost match plays the bracket
        // out to stage 5 and subtracting one would give 4.
        eng::Value before, after;
    } cases[] = {
        {"Arcade", "Arcade", eng::Value{4.0}, eng::Value{3.0}},
        {"Arcade", "Arcade", eng::Value{}, eng::Value{}},  // nothing to set back
        {"Arcade", "Arcade", eng::Value{2.5}, eng::Value{2.5}},  // nor in a damaged record
        {"Tournament", "Tournament", eng::Value{5.0}, eng::Value{2.0}},
        {"Single", "Arcade", eng::Value{4.0}, eng::Value{4.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameType);
        Started s = prepared("replay");
        s.box().store("GameType", std::string(c.gameType));
        // Stored for every case, so the arcade and single cases also show that they do not take
        // their result from it.
        s.box().store("CurTournament", 2.0);
        s.box().store(c.key, c.before);
        EXPECT_EQ(game::ReplayLostMatch(*s.run->game), "gamex");
        // Compares the stored values themselves and not their numbers, so an absent record has to
        // stay absent and may not turn into a 0.
        EXPECT_EQ(s.box().retrieve(c.key), c.after);
        EXPECT_EQ(s.number("CharacterPlay"), 3);
        EXPECT_EQ(s.run->game->Round, 1);
        EXPECT_EQ(s.run->game->PlayerOne + s.run->game->PlayerTwo, 0);
    }
}

}  // namespace
