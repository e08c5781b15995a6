// "continue2" between the games of a two-player match and at its end, and a whole match through it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/versus/versus_fixture.h"

namespace {

// Roundtime is the number of games that wins the match, so 2 with a score of 1 to 0 leaves it
// running, while 1 with 0 to 1 means player 2 has already won it. An empty control leads on to
// "game2".
void setMatch(game::Game& g, double roundtime, double round, double p1, double p2, const char* control = "") {
    g.scores().store("ShowAds", false);  // no interstitial over the buttons
    g.scores().store("Roundtime", roundtime);
    g.scores().store("ControlType", std::string(control));
    g.Round = round;
    g.PlayerOne = p1;
    g.PlayerTwo = p2;
}

// std::count returns a signed difference; the cast lets callers compare with unsigned literals
// such as 0u without a signedness mismatch.
size_t count(const std::vector<std::string>& files, const std::string& f) {
    return static_cast<size_t>(std::count(files.begin(), files.end(), f));
}

// Four points in a row for one side, as the ball reaches the zone behind the other.
void winGame(versustest::VersusRun& run, int side) {
    // Play must be open on entry. After each point the ball is put back at about 1000 ms and play
    // reopens by about 1500 ms, so 2000 ms readies the next pass. The fourth point ends the game
    // instead, and 2000 ms is too short to count on the change to "continue2": callers run another
    // 1000 ms before they check the scene.
    for (int i = 0; i < 4; ++i) {
        run.placeBall(160, side == 1 ? -115 : 595);
        run.frame();
        run.runFor(2000);
    }
}

double alphaOf(versustest::VersusRun& run, const char* name) {
    auto* o = run.find(name);
    EXPECT_NE(o, nullptr) << name;
    // EXPECT_NE does not stop the test, so a missing object must not be dereferenced; -1 also
    // fails the caller's comparison with 0 or 1.
    return o ? o->alpha : -1;
}

}  // namespace

TEST(Continue2, WhileTheMatchRunsOnlyTheNextGameIsOffered) {
    versustest::VersusRun run("continue2", [](game::Game& g) { setMatch(g, 2, 2, 1, 0); });
    EXPECT_DOUBLE_EQ(alphaOf(run, "NextGameButton"), 1);
    EXPECT_DOUBLE_EQ(alphaOf(run, "RematchButton"), 0);
    EXPECT_DOUBLE_EQ(alphaOf(run, "MenuButton"), 0);
    // The cast gives null both for a missing name and for an object that is not a Sprite, so the
    // assertion covers both before the sequence is read.
    auto* p1 = dynamic_cast<eng::Sprite*>(run.find("CharacterPlay"));
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->sequence(), "idle");
    run.runFor(500);
    EXPECT_EQ(count(run.files(11), "audio/fireworks.mp3"), 0u);
    run.tap(160, 340);
    run.runFor(600);
    EXPECT_EQ(run.scene(), "game2");
    EXPECT_EQ(run.game.Round, 2);
    EXPECT_EQ(run.game.PlayerOne, 1);
    // Stops on other channels are allowed, since a button release quiets 10 and 11; only a stop on
    // channel 1 fails this.
    EXPECT_TRUE(run.named("stop").empty() ||
                std::none_of(run.events.begin(), run.events.end(), [](const nlohmann::json& e) {
                    return e.value("ev", "") == "stop" && e.value("ch", 0) == 1;
                }));
}

TEST(Continue2, AMatchWonByPlayer2CelebratesAndTheMenuButtonLeadsHome) {
    versustest::VersusRun run("continue2", [](game::Game& g) { setMatch(g, 1, 1, 0, 1, "x"); });
    auto* p1 = dynamic_cast<eng::Sprite*>(run.find("CharacterPlay"));
    auto* p2 = dynamic_cast<eng::Sprite*>(run.find("opCharacter"));
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->sequence(), "lose");
    EXPECT_EQ(p2->sequence(), "win");
    EXPECT_DOUBLE_EQ(alphaOf(run, "NextGameButton"), 0);
    run.runFor(300);
    EXPECT_EQ(count(run.files(11), "audio/fireworks.mp3"), 1u);
    EXPECT_DOUBLE_EQ(run.game.levelGroup->alpha, 1);
    run.tap(160, 400);
    // The group is hidden by the release itself, before any time runs and while the scene change
    // is still to come.
    EXPECT_DOUBLE_EQ(run.game.levelGroup->alpha, 0);
    run.runFor(600);
    EXPECT_EQ(run.scene(), "menu");
}

// A release in the very first frame comes before the fireworks' own start.
TEST(Continue2, LeavingAtOnceStartsNoFireworksOverTheNextScene) {
    versustest::VersusRun run("continue2", [](game::Game& g) { setMatch(g, 1, 1, 1, 0); });
    run.tap(160, 400);
    // Long enough for a delayed start to show up, even after the scene has changed.
    run.runFor(3000);
    EXPECT_EQ(count(run.files(11), "audio/fireworks.mp3"), 0u);
    EXPECT_DOUBLE_EQ(run.game.levelGroup->alpha, 0);
    EXPECT_EQ(run.game.levelGroup->numChildren(), 0u);
}

TEST(Continue2, AReleaseQuietsChannels10And11BeforeItsClick) {
    versustest::VersusRun run("continue2", [](game::Game& g) { setMatch(g, 1, 1, 1, 0); });
    run.runFor(300);  // the fireworks are going on channel 11
    // Cleared after the fireworks have started, so the first recorded stop or sound belongs to the
    // release.
    run.clearEvents();
    run.tap(160, 400);
    std::vector<std::string> order;
    for (const auto& e : run.events) {
        const std::string ev = e.value("ev", "");
        if (ev == "stop" || ev == "sound") order.push_back(ev + " " + std::to_string(e.value("ch", 0)));
    }
    ASSERT_GE(order.size(), 3u);
    // Only the first three are compared, because leaving the scene may add further events; the
    // size assertion keeps begin() + 3 in range.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"stop 10", "stop 11", "sound 2"}));
    EXPECT_EQ(run.files(2), std::vector<std::string>{"audio/button.mp3"});
}

TEST(Continue2, WithoutALoadedInterstitialOnlyTheBannerIsAskedFor) {
    versustest::VersusRun run("continue2", [](game::Game& g) {
        // Must come before the next store, because setMatch turns ShowAds off.
        setMatch(g, 2, 2, 1, 0);
        g.scores().store("ShowAds", true);
        g.ShowInter = false;
    });
    const auto shows = run.named("ads.show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].value("kind", ""), "banner");
}

TEST(Continue2, AButtonSlidOffDoesNothing) {
    versustest::VersusRun run("continue2", [](game::Game& g) { setMatch(g, 1, 1, 1, 0); });
    run.touch(1, eng::TouchPhase::Began, 160, 400);
    // The press starts where a tap would lead to the menu, and the finger lifts 40 lower, outside
    // the button.
    run.touch(1, eng::TouchPhase::Moved, 160, 440);
    run.touch(1, eng::TouchPhase::Ended, 160, 440);
    run.runFor(600);
    EXPECT_EQ(run.scene(), "continue2");
}

// Two games won by player 1 in a match to two, then a rematch from the start screen.
TEST(VersusMatch, AWholeMatchEndsInContinue2WithFireworksAndARematchStartsAfresh) {
    versustest::VersusRun run(false, [](game::Game& g) {
        g.scores().store("Roundtime", 2.0);
        g.scores().store("Soundtrack", 4.0);
        g.scores().store("ShowAds", false);  // no interstitial over the buttons
    });
    run.startAndPlay();
    winGame(run, 1);
    // With winGame's last 2000 ms this makes 3000 ms since the deciding point.
    run.runFor(1000);
    ASSERT_EQ(run.scene(), "continue2");
    EXPECT_EQ(run.game.Round, 2);
    run.tap(160, 340);
    run.runFor(500);
    ASSERT_EQ(run.scene(), "game2");
    EXPECT_EQ(run.s().Server, 2);
    // No tap on a start button here: from the second game on, play opens by itself.
    run.runFor(4600);
    ASSERT_TRUE(run.s().PlayEnabled);
    winGame(run, 1);
    run.runFor(1000);
    ASSERT_EQ(run.scene(), "continue2");
    EXPECT_EQ(run.game.PlayerOne, 2);
    EXPECT_EQ(run.game.Round, 2);  // the match is over: the round stays
    run.runFor(300);
    EXPECT_EQ(count(run.files(11), "audio/fireworks.mp3"), 1u);
    EXPECT_DOUBLE_EQ(run.game.levelGroup->alpha, 1);

    // Drops the saves of the finished match, so a save found below was made after the rematch tap.
    run.clearEvents();
    run.tap(160, 320);
    run.runFor(500);
    ASSERT_EQ(run.scene(), "game2");
    EXPECT_EQ(run.game.Round, 1);
    EXPECT_EQ(run.game.PlayerOne, 0);
    EXPECT_EQ(run.game.PlayerTwo, 0);
    EXPECT_EQ(run.game.myMusic, 4);
    // Unlike the second game, a rematch waits on the start screen again.
    EXPECT_DOUBLE_EQ(run.s().StartButton->alpha, 1);
    // Fresh characters were chosen and saved before the game was built.
    EXPECT_FALSE(run.named("save").empty());
    EXPECT_NE(run.s().CharacterPlay, run.s().opCharacter);
    EXPECT_EQ(run.s().CharacterPlay, eng::asNumber(run.game.scores().retrieve("CharacterPlay")));
    EXPECT_EQ(run.s().Court, 2);  // a new match, the next court
}
