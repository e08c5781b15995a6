// The tournament bracket: the draw, the columns per stage, Play into the match, the road through a
// won and a lost match, the champion, the drag, and the new-tournament alert with its white pause.
#include <gtest/gtest.h>

#include <set>

#include "frontend/bracket_layout.h"
#include "shell/progress_records.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

using fronttest::numbers;
using fronttest::Screen;

// Neighbours in the list meet each other: 7 plays 12, 3 plays 25, and so on. The first eight stand
// in the left column and the last eight in the right. Character 7, in the first place, is the
// player.
const char* kDraw = "7,12,3,25,9,30,14,2,18,21,5,11,26,1,16,29";

// The characters on the faces of one column, top to bottom.
std::vector<int> column(Screen& s, const std::string& name) {
    std::vector<int> out;
    // The named object has to be a group, as the cast is unchecked. Its other children, such as
    // plates, are passed over by name, and the order of the children gives the rows.
    for (const auto& c : static_cast<eng::Group&>(s.one(name)).children())
        if (c->name == "face") out.push_back(static_cast<int>(c->fields.at("character")));
    return out;
}
std::vector<std::string> plates(Screen& s, const std::string& name) {
    std::vector<std::string> out;
    // Keeps the names and not the objects, so a test can see at which row the player's own plate
    // stands.
    for (const auto& c : static_cast<eng::Group&>(s.one(name)).children())
        if (c->name == "plate" || c->name == "playerPlate") out.push_back(c->name);
    return out;
}
std::string label(Screen& s) { return static_cast<eng::Text&>(s.one("stageLabel")).text(); }

// Play, as far as the match scene, and back from the results screen after the match's progress.
void playMatch(Screen& s, bool won) {
    // The wait puts the press after the opening zoom, which is still under way at 1400 ms.
    s.runMs(2100);
    s.press("playButton");
    s.runMs(600);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_EQ(s.scene(), "game");
    // The match is not played: its outcome is written straight into the record, as if it had just
    // ended.
    ASSERT_TRUE(game::AdvanceTournament(s.box(), s.engine->random, won));
    // After a loss the remaining rounds are decided without the player, which has to follow the
    // recorded loss and precede the bracket's return, so that the screen finds a champion.
    if (!won) game::PlayOutTournament(s.box(), s.engine->random);
    s.enter("tournament");
}

TEST(TournamentScreen, FreshDrawIsSixteenDistinctWithThePlayerFirstAndKeptAcrossTheMenu) {
    // No tournament is stored, only the chosen character, so opening the screen has to make the
    // draw.
    Screen s("tournament_draw", {{"Character", 7}});
    s.open("tournament");
    const auto draw = numbers(s.text("Tournament1"));
    ASSERT_EQ(draw.size(), 16u);
    // A set drops duplicates, so 16 entries left means that no character was drawn twice.
    EXPECT_EQ(std::set<int>(draw.begin(), draw.end()).size(), 16u);
    EXPECT_EQ(draw[0], 7);
    EXPECT_EQ(s.number("CharacterPlay"), 7);
    EXPECT_EQ(s.number("Tournament"), 1);
    EXPECT_GT(std::count_if(draw.begin(), draw.end(), [](int n) { return n > 2; }), 10);  // locked ones too
    EXPECT_EQ(label(s), "ROUND OF 16");
    EXPECT_EQ(column(s, "stage1left"), std::vector<int>(draw.begin(), draw.begin() + 8));
    EXPECT_EQ(column(s, "stage1right"), std::vector<int>(draw.begin() + 8, draw.end()));
    EXPECT_EQ(plates(s, "stage1left").front(), "playerPlate");
    // Counted over the whole screen, so no second player plate can hide in another column.
    EXPECT_EQ(s.all("playerPlate").size(), 1u);

    s.press("backButton");
    s.runMs(600);
    ASSERT_EQ(s.scene(), "menu");
    s.enter("tournament");
    // Coming back from the menu must show the stored draw and not make a new one.
    EXPECT_EQ(numbers(s.text("Tournament1")), draw);
    EXPECT_EQ(column(s, "stage1left")[0], 7);
}

TEST(TournamentScreen, WonMatchAdvancesToTheNextStageWithTheWinnersInPlace) {
    // CharacterPlay starts at 4 on purpose: it differs from the draw's first entry, 7, so the test
    // can tell which of the two the match takes.
    Screen s("tournament_won",
             {{"Tournament", 1}, {"Tournament1", kDraw}, {"CharacterPlay", 4}, {"GameType", "Single"}});
    s.open("tournament");
    s.runMs(2100);
    s.press("playButton");
    s.runMs(600);
    ASSERT_EQ(s.scene(), "game");
    // The tournament's own player and its first opponent, whatever the menu chose since.
    EXPECT_EQ(s.number("CharacterPlay"), 7);
    // The opponent is the second entry of the draw, the neighbour of the player's place.
    EXPECT_EQ(s.number("opCharacter"), 12);
    EXPECT_EQ(s.text("GameType"), "Tournament");
    EXPECT_EQ(s.game->Round, 1);

    ASSERT_TRUE(game::AdvanceTournament(s.box(), s.engine->random, true));
    s.enter("tournament");
    EXPECT_EQ(label(s), "QUARTER FINALS");
    const auto second = numbers(s.text("Tournament2"));
    ASSERT_EQ(second.size(), 8u);
    // The winner of the first pair takes the first place of the next list, so a winning player
    // stays at index 0 and meets index 1 in each round.
    EXPECT_EQ(second[0], 7);
    EXPECT_EQ(column(s, "stage2left"), std::vector<int>(second.begin(), second.begin() + 4));
    EXPECT_EQ(column(s, "stage2right"), std::vector<int>(second.begin() + 4, second.end()));
    EXPECT_EQ(plates(s, "stage2left"), (std::vector<std::string>{"playerPlate", "plate", "plate", "plate"}));
    // The round of 16 moved 120 outward; the quarter-finals took its places.
    EXPECT_EQ(s.one("stage1left").x, -120);
    EXPECT_EQ(s.one("stage1right").x, 120);
    EXPECT_EQ(s.one("stage2left").x, 0);
    // The group of a stage not yet reached exists but holds nothing.
    EXPECT_TRUE(static_cast<eng::Group&>(s.one("stage3left")).children().empty());

    s.runMs(2100);
    s.press("playButton");
    s.runMs(600);
    EXPECT_EQ(s.number("opCharacter"), second[1]);
}

TEST(TournamentScreen, LostMatchEndsTheTournamentWithAnotherChampion) {
    Screen s("tournament_lost", {{"Tournament", 1}, {"Tournament1", kDraw}});
    s.open("tournament");
    playMatch(s, false);
    // Stage 5 is the finished tournament. The loss came in stage 1, so the later rounds were all
    // settled in one go.
    EXPECT_EQ(s.number("Tournament"), 5);
    EXPECT_EQ(label(s), "CHAMPION");
    const int champion = static_cast<int>(s.one("champion").fields.at("character"));
    EXPECT_EQ(champion, numbers(s.text("Tournament5"))[0]);
    EXPECT_NE(champion, 7);
    EXPECT_EQ(static_cast<eng::Image&>(s.one("championPlate")).path, "images/bracket.png");
    // The player's plate stays in the stage reached; the later stages start plain.
    EXPECT_EQ(plates(s, "stage1left").front(), "playerPlate");
    EXPECT_EQ(plates(s, "stage2left").front(), "plate");
    // Character 12 beat the player in the first pair and moved up to the top place, which is why
    // that plate is a plain one.
    EXPECT_EQ(column(s, "stage2left").front(), 12);
    // No match can be started; the cup rocks.
    EXPECT_GT(s.one("playButton").y, 3000);
    // Thirty samples 50 ms apart cover 1.5 seconds of rocking. The set is sorted, so its first and
    // last entries are the smallest and largest tilt seen: 5 and 15 degrees after rounding.
    std::set<double> tilts;
    for (int i = 0; i < 30; ++i) {
        s.runMs(50);
        tilts.insert(std::round(s.one("cup").rotation));
    }
    EXPECT_EQ(*tilts.begin(), 5);
    EXPECT_EQ(*tilts.rbegin(), 15);
    s.backKey();  // the back key still leaves, with the finished tournament kept
    s.runMs(600);
    EXPECT_EQ(s.scene(), "menu");
    EXPECT_EQ(s.number("Tournament"), 5);
}

TEST(TournamentScreen, WonFinalCrownsThePlayerOnThePlayersPlate) {
    // Each list holds the winners of the neighbouring pairs in the one before it: 7 and 3 give 7,
    // 9 and 14 give 14. The final is then 7 against 26.
    Screen s("tournament_final", {{"Tournament", 4},
                                  {"Tournament1", kDraw},
                                  {"Tournament2", "7,3,9,14,18,5,26,16"},
                                  {"Tournament3", "7,14,5,26"},
                                  {"Tournament4", "7,26"},
                                  {"CharacterPlay", 7},
                                  {"opCharacter", 26}});
    s.open("tournament");
    playMatch(s, true);
    EXPECT_EQ(s.one("champion").fields.at("character"), 7);
    // The player's victory has its own plate image; another champion stands on bracket.png.
    EXPECT_EQ(static_cast<eng::Image&>(s.one("championPlate")).path, "images/bracket1.png");
}

TEST(BracketLayout, ColumnsSpreadOutwardAsTheTournamentAdvances) {
    // In these lists the player, 7, loses the quarter-final to 3, and 26 becomes champion.
    std::vector<std::vector<int>> lists{numbers(kDraw), numbers("7,3,9,14,18,5,26,16"), numbers("3,14,5,26"),
                                        numbers("14,26"), numbers("26")};
    struct Case {
        int stage;
        std::vector<double> left, right;  // plate x of stages 1.. on each side
    } cases[] = {
        {1, {45}, {275}},
        {3, {-195, -75, 45}, {515, 395, 275}},
        {5, {-325, -205, -85, 35}, {645, 525, 405, 285}},
    };
    // Columns of one side lie 120 apart and each earlier stage stands further out: at stage 3 the
    // left side reads -195, -75, 45. The two sides mirror each other, so the x values of a pair
    // add up to 320, as 45 and 275 do. At stage 5 there are still four columns a side, since the
    // champion has none.
    for (const auto& c : cases) {
        std::vector<double> left, right;
        // A plate's place on the screen is its column's shift plus its own x.
        for (const auto& col : frontend::BracketColumns(c.stage, lists))
            (col.right ? right : left).push_back(col.shift + col.plateX);
        EXPECT_EQ(left, c.left) << c.stage;
        EXPECT_EQ(right, c.right) << c.stage;
    }
    // Rows and lines of the semi-finals: two rows a side, one connector, a feeder each.
    const auto cols = frontend::BracketColumns(3, lists);
    // Three stages with two sides make six columns, so index 5 is the last one, here the left
    // semi-final.
    const auto& semiLeft = cols[5];
    ASSERT_EQ(semiLeft.plates.size(), 2u);
    EXPECT_EQ(semiLeft.plates[0].y, 155);
    EXPECT_EQ(semiLeft.plates[1].y, 355);
    EXPECT_FALSE(semiLeft.plates[0].playerPlate);  // the player (7) is out by then
    ASSERT_EQ(semiLeft.lines.size(), 3u);
    // The connector is centred between the two rows, at (155 + 355) / 2 = 255, and is as long as
    // the distance between them, 200.
    EXPECT_EQ(semiLeft.lines[0].y, 255);
    EXPECT_EQ(semiLeft.lines[0].height, 200);
    // The feeder bridges the gap to the column before: halfway between -75 and 45 lies -15, and
    // the gap is 120 wide.
    EXPECT_EQ(semiLeft.lines[1].x, -15);
    EXPECT_EQ(semiLeft.lines[1].width, 120);
}

TEST(TournamentScreen, DragMovesTheBracketOnlyAfterASecondAndSpringsBack) {
    Screen s("tournament_drag", {{"Tournament", 1}, {"Tournament1", kDraw}});
    s.open("tournament");  // half a second after the build
    auto& bracket = s.one("BracketGroup");
    auto& in = s.engine->input;
    // Time runs between the two touches so that the press is handled before the move. The finger
    // stays down: the caller has to queue the end of the touch.
    auto drag = [&](double from, double to) {
        in.queueTouch(1, eng::TouchPhase::Began, from, 200);
        s.runMs(20);
        in.queueTouch(1, eng::TouchPhase::Moved, to, 200);
        s.runMs(20);
    };
    const double before = bracket.x;
    drag(100, 110);
    // This early the move is ignored, so the position is compared with the one before the drag and
    // not with a fixed number.
    EXPECT_EQ(bracket.x, before);
    in.queueTouch(1, eng::TouchPhase::Ended, 110, 200);
    s.runUntilMs(2200);
    // At rest the bracket is scaled to 0.9 and centred on a canvas 320 wide, which leaves 320 ×
    // 0.1 / 2 = 16 on the left.
    EXPECT_EQ(bracket.x, 16);
    EXPECT_EQ(bracket.xScale, 0.9);

    drag(100, 110);
    s.runMs(150);
    // The bracket moves one and a half times as far as the finger: 10 points of drag take it from
    // 16 to 31.
    EXPECT_DOUBLE_EQ(bracket.x, 31);
    EXPECT_EQ(s.one("playButton").alpha, 0);  // it stepped aside
    in.queueTouch(1, eng::TouchPhase::Ended, 110, 200);
    s.runMs(400);
    // Lifting the finger brings the bracket back to its rest position and the button back into
    // view, and the drag does not count as a press.
    EXPECT_DOUBLE_EQ(bracket.x, 16);
    EXPECT_EQ(s.one("playButton").alpha, 1);
    EXPECT_EQ(s.scene(), "tournament");

    // A touch on the Play button goes to the button: the bracket stays and the button does not fade.
    in.queueTouch(1, eng::TouchPhase::Began, 160, 390);
    s.runMs(50);
    in.queueTouch(1, eng::TouchPhase::Moved, 170, 390);
    s.runMs(50);
    EXPECT_DOUBLE_EQ(bracket.x, 16);
    EXPECT_EQ(s.one("playButton").alpha, 1);
    // The finger moved 10 points but lifts on the button, so this is still a press and the match
    // starts.
    in.queueTouch(1, eng::TouchPhase::Ended, 170, 390);
    s.runMs(600);
    EXPECT_EQ(s.scene(), "game");
}

TEST(TournamentScreen, DragDuringTheZoomStartsFromTheZoomsEnd) {
    Screen s("tournament_zoomdrag",
             {{"Tournament", 2}, {"Tournament1", kDraw}, {"Tournament2", "7,3,9,14,18,5,26,16"}});
    s.open("tournament");
    s.runMs(50);
    auto& bracket = s.one("BracketGroup");
    // The zoom starts at 0.7 around the middle of the canvas: 320 × 0.3 / 2 = 48 across and 480 ×
    // 0.3 / 2 = 72 down.
    EXPECT_DOUBLE_EQ(bracket.xScale, 0.7);
    EXPECT_DOUBLE_EQ(bracket.x, 48);
    EXPECT_DOUBLE_EQ(bracket.y, 72);
    // At this moment the zoom has not finished, yet touches are already accepted.
    s.runUntilMs(1400);
    s.engine->input.queueTouch(1, eng::TouchPhase::Began, 100, 200);
    s.engine->input.queueTouch(1, eng::TouchPhase::Moved, 120, 200);
    s.runMs(20);
    // The drag ends the zoom at once: the scale jumps to 0.9, and the 20 points of drag count from
    // the final x, 16 + 20 × 1.5 = 46. Counting from a half-way position would leave the bracket
    // off its place.
    EXPECT_DOUBLE_EQ(bracket.xScale, 0.9);
    EXPECT_DOUBLE_EQ(bracket.y, 49);
    EXPECT_DOUBLE_EQ(bracket.x, 46);
}

TEST(TournamentScreen, NewTournamentAlertDrawsAgainAfterTheWhitePause) {
    Screen s("tournament_new",
             {{"Tournament", 2}, {"Tournament1", kDraw}, {"Tournament2", "7,3,9,14,18,5,26,16"}, {"Character", 0}});
    s.open("tournament");
    s.press("newTournamentButton");
    s.runMs(50);
    s.answerAlert(2);  // Cancel changes nothing
    s.runMs(600);
    EXPECT_EQ(s.scene(), "tournament");
    EXPECT_EQ(s.number("Tournament"), 2);

    s.press("newTournamentButton");
    s.runMs(50);
    s.answerAlert(1);
    s.runMs(200);
    EXPECT_EQ(s.scene(), "startnewt");
    // The stage is already gone during the pause, which is what makes the bracket draw again when
    // it opens.
    EXPECT_TRUE(eng::isAbsent(s.box().retrieve("Tournament")));
    s.backKey();  // the key in the pause changes nothing: one scene change, back to the bracket
    s.runMs(1200);
    // The full list of scenes also shows that Cancel entered nothing and that the back key did not
    // add a visit to the menu.
    EXPECT_EQ(s.scenesEntered(), (std::vector<std::string>{"loader", "tournament", "startnewt", "tournament"}));
    EXPECT_EQ(s.number("Tournament"), 1);
    EXPECT_EQ(label(s), "ROUND OF 16");
    const auto draw = numbers(s.text("Tournament1"));
    // The stored Character is 0 here, so the test expects no particular number, only that the draw
    // and the match agree on the player.
    EXPECT_EQ(draw[0], s.number("CharacterPlay"));
    EXPECT_NE(s.text("Tournament1"), kDraw);
}

TEST(TournamentScreen, DamagedRecordIsDrawnAfresh) {
    // The cases are a stage outside 1 to 5, a stage stored as text, a draw that is too short, a
    // character 31, an empty last entry, a second list of three, a stage 5 without its champion,
    // and a stage without lists. One bad part condemns the whole record.
    const nlohmann::json damaged[] = {
        {{"Tournament", 6}, {"Tournament1", kDraw}},
        {{"Tournament", 0}, {"Tournament1", kDraw}},
        {{"Tournament", "1"}, {"Tournament1", kDraw}},
        {{"Tournament", 1}, {"Tournament1", "7,12,3"}},
        {{"Tournament", 1}, {"Tournament1", "7,12,3,25,9,30,14,2,18,21,5,11,26,1,16,31"}},
        {{"Tournament", 1}, {"Tournament1", "7,12,3,25,9,30,14,2,18,21,5,11,26,1,16,"}},
        {{"Tournament", 2}, {"Tournament1", kDraw}, {"Tournament2", "7,3,9"}},
        {{"Tournament", 5},
         {"Tournament1", kDraw},
         {"Tournament2", "7,3,9,14,18,5,26,16"},
         {"Tournament3", "7,14,5,26"},
         {"Tournament4", "7,26"}},
        {{"Tournament", 2}},
    };
    for (const auto& record : damaged) {
        Screen s("tournament_damaged", record);
        s.open("tournament");
        // Even a record that claims stage 5 goes back to stage 1; nothing of it is repaired.
        EXPECT_EQ(s.number("Tournament"), 1) << record.dump();
        EXPECT_EQ(numbers(s.text("Tournament1")).size(), 16u) << record.dump();
        // Several records hold a complete first draw, and that one must not be used again either.
        EXPECT_NE(s.text("Tournament1"), kDraw) << record.dump();
        EXPECT_EQ(label(s), "ROUND OF 16") << record.dump();
    }
}

}  // namespace
