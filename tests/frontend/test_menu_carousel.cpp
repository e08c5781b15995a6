// The character carousel: drag, glide, snap and settle, and the coin unlocks.
#include "tests/frontend/menu_fixture.h"
#include "shell/voices.h"

namespace {

using menutest::Menu;
using menutest::playedBefore;
using Phase = eng::TouchPhase;

// Drags the strip by dx in steps, holds still, lets go, and waits for the snap and the settle.
void dragBy(Menu& m, double dx, Phase last = Phase::Ended) {
    double x = 200;
    m.touch(Phase::Began, x, 250);
    const int steps = static_cast<int>(std::ceil(std::abs(dx) / 30));
    for (int i = 0; i < steps; ++i) m.touch(Phase::Moved, x += dx / steps, 250);
    m.touch(Phase::Moved, x, 250);  // held still: no speed left at the release
    m.touch(last, x, 250);
    m.runMs(400);
}

double stripX(Menu& m) { return m.find("SlotStrip")->x; }

TEST(MenuCarousel, UnlockingPaysOnlyWhatTheStoreHoldsAndOnlyOnce) {
    struct Case {
        double coins, slotsLeft;
        int slot;
        bool bought;
        double coinsAfter;
    } cases[] = {{200, 2, 3, true, 0}, {199, 2, 3, false, 199}, {450, 2, 3, true, 250},
                 {2000, 1, 21, true, 0}, {1999, 1, 21, false, 1999}};
    for (const auto& c : cases) {
        nlohmann::json box = playedBefore({{"Coins", c.coins}, {"Character", c.slot - c.slotsLeft}});
        if (c.slot > 20) box["Character19"] = true;  // the strip starts two slots before
        Menu m(box);
        m.openCharacters();
        dragBy(m, -120 * c.slotsLeft);
        EXPECT_GT(m.find(c.slot > 20 ? "Unlock2" : "Unlock1")->alpha, 0.99) << c.slot;
        EXPECT_EQ(m.find(c.slot > 20 ? "Unlock1" : "Unlock2")->alpha, 0);
        EXPECT_GT(m.find("Padlock")->alpha, 0.99);
        const size_t mark = m.soundMark();
        m.tap(160, 320);
        m.tap(160, 320);  // a second press while the buttons fade
        m.runMs(500);
        m.tap(160, 320);
        const auto sounds = m.soundsSince(mark);
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), "4:" + menutest::kClick);
        const std::string flag = "Character" + std::to_string(c.slot);
        EXPECT_EQ(m.number("Coins"), c.coinsAfter) << c.coins;
        EXPECT_EQ(m.get<eng::Text>("CoinCount").text(), std::to_string(int(c.coinsAfter)));
        EXPECT_EQ(eng::asBool(m.box().retrieve(flag)), c.bought);
        EXPECT_EQ(m.number("Character"), c.bought ? c.slot : c.slot - c.slotsLeft);
        EXPECT_EQ(m.number("CharacterPlay"), c.bought ? c.slot : c.slot - c.slotsLeft);
        if (c.bought) {
            EXPECT_EQ(m.get<eng::Sprite>("HomePreview").sheet.path, "images/dance" + std::to_string(c.slot) + ".png");
            EXPECT_EQ(m.get<eng::Sprite>("Slot" + std::to_string(c.slot)).effect.brightness, 0);
            EXPECT_EQ(m.find("Padlock")->alpha, 0);
        }
    }
}

TEST(MenuCarousel, PaymentReadsTheBalanceAsStoredAtThatMoment) {
    Menu m(playedBefore({{"Coins", 500}}));
    m.openCharacters();
    dragBy(m, -240);
    m.box().store("Coins", 150.0);  // spent elsewhere since the menu was built
    m.tap(160, 320);
    m.runMs(200);
    EXPECT_EQ(m.number("Coins"), 150);
    EXPECT_FALSE(eng::asBool(m.box().retrieve("Character3")));
    m.box().store("Coins", 260.0);
    m.tap(160, 320);
    m.runMs(200);
    EXPECT_EQ(m.number("Coins"), 60);
}

TEST(MenuCarousel, AReleaseAtTheSpeedCapGlides390PointsIn39Frames) {
    Menu m(playedBefore({{"Character5", true}}));
    m.openCharacters();
    ASSERT_EQ(stripX(m), 0);
    m.touch(Phase::Began, 300, 250);
    m.touch(Phase::Moved, 260, 250);  // 40 points in one frame: more than the cap
    const size_t mark = m.soundMark();
    m.touch(Phase::Ended, 260, 250);  // the first glide step runs in this frame
    for (int i = 1; i < 38; ++i) m.engine->frame();
    EXPECT_DOUBLE_EQ(stripX(m), -429.5);  // after 38 frames one last half-point step is left
    m.engine->frame();
    EXPECT_DOUBLE_EQ(stripX(m), -430);
    m.runMs(300);
    EXPECT_DOUBLE_EQ(stripX(m), -480);  // snapped onto character 5
    EXPECT_EQ(m.number("Character"), 5);
    EXPECT_EQ(m.number("CharacterPlay"), 5);
    const auto sounds = m.soundsSince(mark);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "5:audio/whoosh.mp3");
    EXPECT_EQ(sounds[1].substr(0, 2), "6:");
}

TEST(MenuCarousel, TheLastMoveAloneSetsTheSpeed) {
    // Four moves of 10 in one frame fling like a drag whose last move was 10, not like one of 40.
    Menu oneFrame(playedBefore({{"Character5", true}}));
    oneFrame.openCharacters();
    oneFrame.touch(Phase::Began, 300, 250);
    for (double x : {290.0, 280.0, 270.0, 260.0}) oneFrame.engine->input.queueTouch(1, Phase::Moved, x, 250);
    oneFrame.engine->input.queueTouch(1, Phase::Ended, 260, 250);
    oneFrame.engine->frame();
    oneFrame.runMs(1000);

    Menu twoFrames(playedBefore({{"Character5", true}}));
    twoFrames.openCharacters();
    twoFrames.touch(Phase::Began, 300, 250);
    twoFrames.touch(Phase::Moved, 270, 250);
    twoFrames.touch(Phase::Moved, 260, 250);
    twoFrames.touch(Phase::Ended, 260, 250);
    twoFrames.runMs(1000);

    EXPECT_DOUBLE_EQ(stripX(oneFrame), stripX(twoFrames));
    EXPECT_NE(stripX(oneFrame), -480);  // where a 40-point fling settles
}

TEST(MenuCarousel, FlingsStopAtTheEnds) {
    Menu m(playedBefore({{"Character", 29}, {"Character29", true}, {"Character30", true}}));
    m.openCharacters();
    for (int i = 0; i < 3; ++i) {  // fast flicks to the left
        m.touch(Phase::Began, 300, 250);
        m.touch(Phase::Moved, 250, 250);
        m.touch(Phase::Ended, 250, 250);
        m.runMs(1000);
    }
    EXPECT_DOUBLE_EQ(stripX(m), -29 * 120);
    EXPECT_EQ(m.number("Character"), 30);
    m.engine->scenes->gotoScene("menu", eng::Transition::None);
    m.box().store("Character", 1.0);
    m.runMs(100);
    m.openCharacters();
    m.touch(Phase::Began, 100, 250);
    m.touch(Phase::Moved, 140, 250);
    m.touch(Phase::Moved, 160, 250);  // right of x 50: the glide stops in its first frame
    m.touch(Phase::Ended, 160, 250);
    EXPECT_DOUBLE_EQ(stripX(m), 79.5);
    m.runMs(400);
    EXPECT_DOUBLE_EQ(stripX(m), 120);  // and snaps onto the random slot
    EXPECT_EQ(m.number("Character"), 0);
}

TEST(MenuCarousel, TheRandomSlotDrawsANewCharacterAtEverySettle) {
    Menu m(playedBefore({{"Character", 1}, {"Character4", true}, {"Character6", true}, {"Character11", true}}));
    m.openCharacters();
    dragBy(m, 120);
    EXPECT_DOUBLE_EQ(stripX(m), 120);
    EXPECT_EQ(m.number("Character"), 0);
    EXPECT_GT(m.find("RandomLabel")->alpha, 0.99);
    std::set<double> drawn;
    for (int i = 0; i < 10; ++i) {
        const double c = m.number("CharacterPlay");
        drawn.insert(c);
        EXPECT_EQ(m.get<eng::Sprite>("HomePreview").sheet.path, "images/dance" + std::to_string(int(c)) + ".png");
        dragBy(m, 0);  // a tap on the strip settles on the random slot again
    }
    EXPECT_GT(drawn.size(), 1u);
}

TEST(MenuCarousel, SettlingOnALockedSlotKeepsTheCharacterForTheNextMatch) {
    Menu m(playedBefore({{"Character", 2}}));
    m.openCharacters();
    dragBy(m, -120);
    EXPECT_EQ(m.number("Character"), 2);
    EXPECT_EQ(m.number("CharacterPlay"), 2);
    EXPECT_EQ(m.get<eng::Sprite>("Slot3").sequence(), "still");
    EXPECT_NEAR(m.find("Slot3")->xScale, 0.35, 1e-9);
    // Back on the chosen one: chosen again, and celebrated again.
    const size_t mark = m.soundMark();
    dragBy(m, 120);
    EXPECT_EQ(m.soundsSince(mark).size(), 2u);
    EXPECT_NEAR(m.find("Slot2")->xScale, 0.6, 1e-9);
    // A tap on the same slot: nothing stored, nothing celebrated, the preview built again.
    const size_t saves = m.of("save").size(), sounds = m.soundMark();
    auto* before = m.find("HomePreview");
    dragBy(m, 0);
    EXPECT_EQ(m.of("save").size(), saves);
    EXPECT_EQ(m.soundMark(), sounds);
    EXPECT_NE(m.find("HomePreview"), before);
}

TEST(MenuCarousel, VoiceCodeMCyclesItsFourPleasedVoices) {
    Menu m(playedBefore({{"Character", 1}}));
    m.openCharacters();
    std::vector<std::string> voices;
    for (int i = 0; i < 5; ++i) {
        dragBy(m, 120);  // the random slot
        const size_t mark = m.soundMark();
        dragBy(m, -120);  // Raphael, voice m
        const auto sounds = m.soundsSince(mark);
        ASSERT_EQ(sounds.size(), 2u);
        voices.push_back(sounds[1]);
    }
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(voices[k - 1], "6:" + eng::soundFile(game::PleasedVoice(*m.game, 1, k)));
    EXPECT_EQ(voices[4], voices[0]);
}

TEST(MenuCarousel, ACancelledTouchEndsLikeARelease) {
    Menu m(playedBefore({{"Character", 1}}));
    m.openCharacters();
    m.touch(Phase::Began, 200, 250);
    m.touch(Phase::Moved, 150, 250);
    m.touch(Phase::Cancelled, 150, 250);
    m.runMs(1000);
    EXPECT_EQ(std::fmod(stripX(m), 120), 0);  // snapped onto a slot
    // Neither the drag nor a cancelled press on Back leaves the buttons or the strip held.
    m.touch(Phase::Began, 160, 430);
    EXPECT_NEAR(m.find("Back")->xScale, 0.9, 1e-9);
    m.touch(Phase::Cancelled, 160, 430);
    EXPECT_EQ(m.find("Back")->xScale, 1);
    const double before = stripX(m);
    dragBy(m, -120);
    EXPECT_DOUBLE_EQ(stripX(m), before - 120);
    m.tap(160, 430);
    m.runMs(1100);
    EXPECT_EQ(m.find("CharactersPanel")->y, -1000);
}

TEST(MenuCarousel, UnlockingTheLastCharacterUnlocksThreeAchievementsWhenConnected) {
    nlohmann::json box = playedBefore({{"Coins", 2500}, {"Character", 20}});
    for (int n = 1; n <= 30; ++n) box["Character" + std::to_string(n)] = n != 21;
    Menu m(box);
    m.runMs(200);  // signed in
    ASSERT_TRUE(m.engine->services->gameServices().isConnected());
    m.openCharacters();
    dragBy(m, -120);
    m.tap(160, 320);
    m.runMs(200);
    std::vector<std::string> ids;
    for (const auto& e : m.of("gs.unlock")) ids.push_back(e["id"]);
    EXPECT_EQ(ids, (std::vector<std::string>{game::settings::AchCharacterUnlocked, game::settings::AchSpecialUnlocked,
                                             game::settings::AchAllUnlocked}));
    EXPECT_EQ(m.number("Coins"), 500);
}

}  // namespace
