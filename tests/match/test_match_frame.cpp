// The scene frame: court rotation, intro timings and calls, serve side by round, music, teardown.
#include "court/court_look.h"
#include "match/match_scene.h"
#include "court/side.h"
#include "tests/match/match_fixture.h"
#include "shell/voices.h"

TEST(CourtRotation, AdvancesOnlyInTheFirstGameAndSurvivesBadValues) {
    // The stored value as the ranged reader gives it: 0 for none or a damaged one.
    struct Case {
        int stored;
        double round;
        int expected;
    } cases[] = {
        {0, 1, 1}, {14, 1, 1}, {3, 1, 4}, {5, 2, 5}, {14, 3, 14}, {99, 1, 1}, {-3, 2, 1}, {0, 2, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(court::NextCourt(c.stored, c.round), c.expected) << "round " << c.round;
}

TEST(CourtRotation, SceneStoresTheStyleAndDrawsItsColours) {
    matchtest::MatchRun run(false, [](game::Game& g) { g.scores().store("Court", 3.0); });
    EXPECT_EQ(run.s().Court, 4);
    EXPECT_EQ(eng::asNumber(run.game.scores().retrieve("Court")), 4);
    // Style 4: backdrop (255, 160, 40), inner (255, 120, 0), outer (255, 200, 110), "fill4.png".
    EXPECT_NEAR(run.s().Backdrop[1]->fill.color.g, 160 / 255.0, 1e-9);
    EXPECT_EQ(run.s().Backdrop[2]->fill.image, "images/fill4.png");
    EXPECT_TRUE(run.s().Backdrop[2]->fill.repeat);
    EXPECT_NEAR(run.s().Backdrop[2]->alpha, 0.04, 1e-12);
    EXPECT_NEAR(run.s().CourtShapes[2]->fill.color.g, 120 / 255.0, 1e-9);
    EXPECT_NEAR(run.s().CourtShapes[1]->fill.color.b, 110 / 255.0, 1e-9);
    // The stadium is the top child of the court group.
    EXPECT_EQ(run.s().CourtGroup->children().back(), run.s().Stadium);
    // The still parts, at the bottom of the court group, are drawn as one composed picture.
    eng::Group* look = run.s().Backdrop[1]->parent();
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->composed);
    EXPECT_EQ(run.s().CourtGroup->child(0).get(), look);
    EXPECT_EQ(run.s().CourtShapes[3]->parent(), look);
    EXPECT_EQ(look->numChildren(), 5u);
}

TEST(CourtRotation, LaterGamesKeepTheStoredStyleAndStoreItAgain) {
    matchtest::MatchRun run(false, [](game::Game& g) {
        g.Round = 2;
        g.scores().store("Court", 9.0);  // in memory only: the scene's build saves it
    });
    EXPECT_EQ(run.s().Court, 9);
    run.engine.store->flush();
    std::ifstream in(run.engine.options().dataDir + "/scores.json");
    const auto saved = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(saved.value("Court", 0), 9) << saved.dump();
}

class IntroTest : public ::testing::TestWithParam<bool> {};

TEST_P(IntroTest, CallsCameraAndPlayFollowTheIntroTimes) {
    matchtest::MatchRun run(GetParam());
    auto& s = run.s();
    const double t0 = run.buildMs;
    EXPECT_EQ(s.CourtGroup->xScale, 0.5);
    EXPECT_EQ(s.CourtGroup->x, 80);
    EXPECT_EQ(s.CourtGroup->y, 120);
    EXPECT_EQ(s.FadeIn->alpha, 1);
    EXPECT_FALSE(run.game.AllowInitAd);
    EXPECT_EQ(run.named("ads.hide").size(), 1u);
    ASSERT_TRUE(run.game.backFunc);

    // A touch during the intro makes no joint.
    run.runTo(1000);
    EXPECT_NEAR(s.FadeIn->alpha, 0, 1e-9);
    run.touch(eng::TouchPhase::Began, 160, 400);
    EXPECT_FALSE(s.Bottom.TouchJoint.valid());
    run.touch(eng::TouchPhase::Ended, 160, 400);

    run.runTo(4400);
    EXPECT_FALSE(s.PlayEnabled);
    run.runTo(4600);
    EXPECT_TRUE(s.PlayEnabled);
    EXPECT_NEAR(s.CourtGroup->xScale, 0.8, 1e-9);
    EXPECT_NEAR(s.CourtGroup->x, 32, 1e-9);
    EXPECT_NEAR(s.CourtGroup->y, 48, 1e-9);

    auto whistles = run.sounds(2);
    ASSERT_EQ(whistles.size(), 2u);
    EXPECT_NEAR(whistles[0]["t"].get<double>(), t0, 1);
    EXPECT_NEAR(whistles[1]["t"].get<double>(), t0 + 3500, 17);
    auto calls = run.sounds(3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["file"], "audio/game1.mp3");
    EXPECT_NEAR(calls[0]["t"].get<double>(), t0 + 1500, 17);
    // The player serves the first game: the ball rests before the player, who may hit.
    EXPECT_EQ(s.Ball->y, 300);
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 1);
    EXPECT_EQ(s.Top.Opponent.obj->fields["AllowHit"], 0);
    // No track chosen (`myMusic` 0): nothing on the music channel.
    EXPECT_TRUE(run.sounds(1).empty());
}

TEST_P(IntroTest, EvenGameLetsTheComputerServe) {
    matchtest::MatchRun run(GetParam(), [](game::Game& g) { g.Round = 2; });
    auto& s = run.s();
    EXPECT_EQ(s.Server, 2);
    EXPECT_TRUE(s.ReturnOfServe);
    EXPECT_EQ(s.Ball->y, 180);
    run.runToPlay();
    EXPECT_TRUE(s.OppWalkToServe);
    EXPECT_EQ(s.Top.Opponent.obj->fields["AllowHit"], 1);
    EXPECT_EQ(s.Bottom.RacketZone.obj->fields["AllowHit"], 0);
    EXPECT_EQ(run.sounds(3).at(0)["file"], "audio/game2.mp3");
}

TEST_P(IntroTest, EndGameStopsEverythingAndLeavesOnce) {
    matchtest::MatchRun run(GetParam());
    auto& s = run.s();
    run.runTo(1000);
    match::EndGame(s);
    match::EndGame(s);  // a second call changes nothing
    run.runTo(2400);
    // The announcement timer was stored and cancelled: no call, no zoom, no play.
    EXPECT_TRUE(run.sounds(3).empty());
    EXPECT_FALSE(s.PlayEnabled);
    EXPECT_FALSE(run.engine.scenes->changing());
    run.runTo(2600);
    auto scenes = run.named("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "continue");
}

TEST_P(IntroTest, AfterEndGameNoTouchCollisionOrFrameReachesTheScene) {
    matchtest::MatchRun run(GetParam());
    run.runToPlay();
    auto& s = run.s();
    // A wall contact just before the end: its 15 ms re-launch is stored, so the end cancels it.
    run.placeBall(100, 250);
    s.ShotVY = -300;
    s.BallBody.setLinearVelocity(-600, 0);
    while (run.ballVelocity().x < 0 && s.WallShakeReady) run.frame();
    ASSERT_FALSE(s.WallShakeReady);
    match::EndGame(s);
    run.frames(3);
    EXPECT_EQ(run.ballVelocity().x, 0);  // the re-launch never came
    EXPECT_EQ(run.ballVelocity().y, 0);

    run.touch(eng::TouchPhase::Began, 160, 400);
    EXPECT_FALSE(s.Bottom.TouchJoint.valid());
    // Frames no longer place the shadow; a ball crossing the wall is not stopped.
    const double shadowY = s.BallShadow->y;
    run.placeBall(100, 250);
    s.BallBody.setLinearVelocity(-900, 0);
    run.frames(10);
    EXPECT_EQ(s.BallShadow->y, shadowY);
    EXPECT_NEAR(run.ballVelocity().x, -900, 1e-3);
    run.runTo(4600 + 2500);  // LeaveMatchScene still runs, 1500 ms after the end
    EXPECT_EQ(run.named("scene").back()["name"], "continue");
}

TEST(MatchMusic, LaterGameGoesOnWithTheRunningTrack) {
    matchtest::MatchRun run(false, [](game::Game& g) {
        g.Round = 2;
        g.myMusic = 4;
        // The results screen left the match's track playing.
        g.engine.audio->play(game::MatchTrack(g, 4), {1, -1, 0});
    });
    run.runToPlay();
    EXPECT_TRUE(run.named("rewind").empty());
    auto music = run.sounds(1);
    ASSERT_EQ(music.size(), 1u);  // only the results screen's start: no restart at play
    EXPECT_TRUE(run.engine.audio->isPlaying(1));
    EXPECT_EQ(run.engine.audio->volume(1), 1);
}

INSTANTIATE_TEST_SUITE_P(BothControls, IntroTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ContactHit" : "ReleaseSwing"; });

TEST(MatchMusic, FirstGameStartsTheTrackFromItsBeginningAtPlay) {
    matchtest::MatchRun run(false, [](game::Game& g) { g.myMusic = 3; });
    auto rewinds = run.named("rewind");
    ASSERT_EQ(rewinds.size(), 1u);
    EXPECT_EQ(rewinds[0]["file"], "audio/music3.mp3");
    run.runTo(4400);
    EXPECT_TRUE(run.sounds(1).empty());
    run.runToPlay();
    auto music = run.sounds(1);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["file"], "audio/music3.mp3");
    EXPECT_EQ(music[0]["loops"], -1);
}

// Music off silences channel 1 and nothing else; sound off (absent reads as off) silences every
// other channel and leaves the music.
TEST(MatchMusic, MusicOffOrSoundOffSilencesTheScene) {
    struct Case {
        const char* what;
        eng::Value musicOn, soundOn;
        bool music, effects;
    } cases[] = {
        {"both on", true, true, true, true},
        {"music off", false, true, false, true},
        {"sound absent", true, eng::Value{}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        matchtest::MatchRun run(false, [&c](game::Game& g) {
            g.myMusic = 2;
            g.scores().store("MusicOn", c.musicOn);
            g.scores().store("SoundOn", c.soundOn);
        });
        run.runToPlay();
        size_t effects = 0;
        for (const auto& e : run.named("sound")) effects += e.value("ch", 0) != 1;
        EXPECT_EQ(run.sounds(1).size(), c.music ? 1u : 0u);
        EXPECT_EQ(effects > 0, c.effects) << effects;
    }
}

TEST(MatchEntry, DriverSceneStartsASingleMatch) {
    matchtest::MatchRun run(false);
    auto& box = run.game.scores();
    EXPECT_EQ(run.game.Round, 1);
    EXPECT_EQ(run.game.PlayerOne, 0);
    EXPECT_EQ(run.game.PlayerTwo, 0);
    EXPECT_EQ(eng::asText(box.retrieve("GameType")), "Single");
    const int play = static_cast<int>(eng::asNumber(box.retrieve("CharacterPlay")));
    const int opp = static_cast<int>(eng::asNumber(box.retrieve("opCharacter")));
    EXPECT_GE(play, 1);
    EXPECT_NE(play, opp);
    EXPECT_EQ(run.s().CharacterSheets[1].path, "images/player" + std::to_string(play) + ".png");
}

TEST(MatchEntry, MalformedCharactersDrawTheFirstSheet) {
    matchtest::MatchRun run(true, [](game::Game& g) {
        g.scores().store("CharacterPlay", std::string("seven"));
        g.scores().store("opCharacter", 31.0);
    });
    EXPECT_EQ(run.s().CharacterSheets[1].path, "images/player1.png");
    EXPECT_EQ(run.s().CharacterSheets[2].path, "images/player1.png");
    run.runToPlay();
    EXPECT_TRUE(run.s().PlayEnabled);
}
