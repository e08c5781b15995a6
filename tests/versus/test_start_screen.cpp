// The first game's start screen: each player taps his character on through the unlocked ones, and
// the start button's release starts the intro. Later games go straight to the intro.
#include <gtest/gtest.h>

#include "court/ball.h"
#include "tests/versus/versus_fixture.h"
#include "versus/start_screen.h"

using eng::TouchPhase;

namespace {

void unlockOnly(eng::Box& box, std::initializer_list<int> unlocked) {
    for (int n = 1; n <= 30; ++n) box.store("Character" + std::to_string(n), false);
    for (int n : unlocked) box.store("Character" + std::to_string(n), true);
}

}  // namespace

TEST(VersusStartScreen, TheNextCharacterIsTheNextUnlockedOneOrElse1) {
    versustest::VersusRun run(false);
    auto& box = run.game.scores();
    unlockOnly(box, {1, 2});
    EXPECT_EQ(versus::NextUnlockedCharacter(box, 1), 2);
    EXPECT_EQ(versus::NextUnlockedCharacter(box, 2), 1);
    unlockOnly(box, {1, 2, 7});
    EXPECT_EQ(versus::NextUnlockedCharacter(box, 2), 7);
    EXPECT_EQ(versus::NextUnlockedCharacter(box, 7), 1);
    EXPECT_EQ(versus::NextUnlockedCharacter(box, 30), 1);
    EXPECT_EQ(versus::NextUnlockedCharacter(box, 31), 1);
}

TEST(VersusStartScreen, CharacterTapsChangeAndStoreEachSideUntilTheStart) {
    versustest::VersusRun run(false, [](game::Game& g) {
        unlockOnly(g.scores(), {1, 2, 7});
        g.scores().store("CharacterPlay", 2.0);
        g.scores().store("opCharacter", 1.0);
    });
    auto& s = run.s();
    run.tap(160, 330);  // player 1's character in the start view
    EXPECT_EQ(s.CharacterPlay, 7);
    EXPECT_EQ(eng::asNumber(run.game.scores().retrieve("CharacterPlay")), 7);
    EXPECT_EQ(s.Bottom.Sprite->sheet.path, "images/player7.png");
    EXPECT_DOUBLE_EQ(s.Bottom.Sprite->fields["myID"], 1);
    run.tap(160, 330);
    EXPECT_EQ(s.CharacterPlay, 1);
    run.tap(160, 150);  // player 2's: both may play the same character
    run.tap(160, 150);
    EXPECT_EQ(s.opCharacter, 7);
    EXPECT_EQ(s.Top.Sprite->sheet.path, "images/player7.png");
    EXPECT_EQ(s.Top.Sprite, s.Top.Sprite);
    // The stadium's rim stays above the rebuilt characters.
    EXPECT_EQ(s.CourtGroup->children().back(), s.Stadium);
    // Nothing moves and no finger steers while the screen waits.
    run.runFor(1000);
    EXPECT_NEAR(s.BallShadow->x, 164, 1e-9);
    EXPECT_NEAR(s.BallShadow->y, 304, 1e-9);
    EXPECT_FALSE(s.frameListener.active());
    EXPECT_FALSE(s.PlayEnabled);

    run.tap(160, 240);
    const double release = run.engine.clock.now();
    EXPECT_EQ(run.files(10), std::vector<std::string>{"audio/button.mp3"});
    run.tap(160, 330);
    EXPECT_EQ(s.CharacterPlay, 1);
    run.runTo(1480, release);
    EXPECT_TRUE(run.files(3).empty());
    run.runTo(1520, release);
    EXPECT_EQ(run.files(3), std::vector<std::string>{"audio/game1.mp3"});
    run.runTo(4480, release);
    EXPECT_FALSE(s.PlayEnabled);
    run.runTo(4520, release);
    EXPECT_TRUE(s.PlayEnabled);
    EXPECT_NEAR(s.CourtGroup->xScale, 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(s.StartButton->alpha, 0);
}

TEST(VersusStartScreen, TheStartButtonActsOnlyOnAReleaseInsideIt) {
    versustest::VersusRun run(false);
    auto& s = run.s();
    run.touch(1, TouchPhase::Began, 160, 240);
    EXPECT_DOUBLE_EQ(s.StartButton->xScale, 0.7);
    run.touch(1, TouchPhase::Moved, 160, 275);
    EXPECT_DOUBLE_EQ(s.StartButton->xScale, 0.8);
    run.touch(1, TouchPhase::Moved, 200, 250);
    EXPECT_DOUBLE_EQ(s.StartButton->xScale, 0.7);
    run.touch(1, TouchPhase::Moved, 250, 240);
    run.touch(1, TouchPhase::Ended, 250, 240);
    EXPECT_FALSE(s.tapped);
    run.runFor(6000);
    EXPECT_FALSE(s.PlayEnabled);
    EXPECT_DOUBLE_EQ(s.StartButton->alpha, 1);
}

TEST(VersusStartScreen, TheStartButtonPassesItsTouchOnAndNoHalfKeepsIt) {
    versustest::VersusRun run(false);
    auto& s = run.s();
    int beneath = 0;  // what reaches the bottom touch pad below the button
    eng::Handle spy = s.Bottom.TouchPad->addTouchListener([&beneath](const eng::TouchEvent& e) {
        beneath += e.phase == TouchPhase::Began;
        return false;
    });
    run.touch(1, TouchPhase::Began, 160, 250);
    EXPECT_DOUBLE_EQ(s.StartButton->xScale, 0.7);
    EXPECT_EQ(beneath, 1);
    run.touch(1, TouchPhase::Ended, 160, 250);
    EXPECT_TRUE(s.tapped);
    // The button kept the lift to itself, so the press left no steering finger behind.
    EXPECT_EQ(s.SteeringTouch[1], 0);
    spy.cancel();
}

TEST(VersusStartScreen, ALaterGameOpensStraightOnItsIntroWithPlayer2Serving) {
    versustest::VersusRun run(false, [](game::Game& g) {
        g.Round = 2;
        g.PlayerOne = 1;
        g.scores().store("Court", 5.0);
    });
    auto& s = run.s();
    EXPECT_DOUBLE_EQ(s.StartButton->alpha, 0);
    EXPECT_DOUBLE_EQ(s.HintTop->alpha, 0);
    EXPECT_EQ(s.Court, 5);  // the match keeps its court
    EXPECT_EQ(s.Server, 2);
    EXPECT_NEAR(s.Ball->y, 180, 1e-6);
    EXPECT_EQ(s.GameDigits[1]->sequence(), "1");
    run.runTo(4480);
    EXPECT_FALSE(s.PlayEnabled);
    run.runTo(4520);
    EXPECT_TRUE(s.PlayEnabled);
    EXPECT_FALSE(s.AllowHit(1));
    EXPECT_TRUE(s.AllowHit(2));
    EXPECT_EQ(run.files(3), std::vector<std::string>{"audio/game2.mp3"});
}

TEST(VersusStartScreen, TheFirstGameMovesTheCourtStyleOn) {
    versustest::VersusRun run(true, [](game::Game& g) { g.scores().store("Court", 14.0); });
    EXPECT_EQ(run.s().Court, 1);
    EXPECT_EQ(eng::asNumber(run.game.scores().retrieve("Court")), 1);
}

// The match track is rewound in the first game and starts with play; a track index that names no
// track (the menu leaves 0 with music off) is neither rewound nor played.
TEST(VersusMusic, TheFirstGameRewindsAndStartsOnlyARealTrack) {
    for (double track : {0.0, 3.0}) {
        versustest::VersusRun run(false, [track](game::Game& g) { g.myMusic = track; });
        EXPECT_EQ(run.named("rewind").size(), track == 0 ? 0u : 1u) << track;
        run.startAndPlay();
        const auto music = run.files(1);
        if (track == 0) EXPECT_TRUE(music.empty());
        else EXPECT_EQ(music, std::vector<std::string>{"audio/music3.mp3"});
    }
}
