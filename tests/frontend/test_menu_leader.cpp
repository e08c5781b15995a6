// The game-services panel: start and sign-in at every build, the leaderboard submission, and the
// two screens.
#include "tests/frontend/menu_fixture.h"

namespace {

using menutest::Menu;
using menutest::playedBefore;

TEST(MenuServices, EveryBuildStartsSignsInAndSubmitsTheWins) {
    // The logins value is also the expected number of score submissions. "offline" makes its one
    // sign-in attempt and submits although it ends up not connected, while "fail" gets no further
    // than the init and does neither.
    struct Case {
        std::string mode;
        size_t logins;
        bool connected;
    } cases[] = {{"connected", 1, true}, {"offline", 1, false}, {"fail", 0, false}};
    for (const auto& c : cases) {
        Menu m(playedBefore({{"MatchesWon", 7}}), {{"services", c.mode}});
        m.runMs(200);
        // Fatal on a wrong count, because the next line reads element 0.
        ASSERT_EQ(m.of("gs.init").size(), 1u);
        EXPECT_GE(m.of("gs.init")[0]["t"].get<double>(), 50);
        EXPECT_EQ(m.of("gs.login").size(), c.logins) << c.mode;
        const auto submits = m.of("gs.submit");
        ASSERT_EQ(submits.size(), c.logins) << c.mode;  // after every sign-in, also a failed one
        if (!submits.empty()) {
            EXPECT_EQ(submits[0]["score"], 7);
            EXPECT_EQ(submits[0]["leaderboard"], game::settings::LeadMatchesWon);
        }
        m.box().store("MatchesWon", 8.0);  // a results screen's win reaches the next build
        m.engine->scenes->gotoScene("menu", eng::Transition::None);
        m.runMs(200);
        EXPECT_EQ(m.of("gs.init").size(), 2u);
        // In the "fail" case nothing was submitted, so back() would have no element to return.
        if (c.logins) {
            EXPECT_EQ(m.of("gs.submit").back()["score"], 8);
        }
        EXPECT_EQ(m.engine->services->gameServices().isConnected(), c.connected);
    }
}

TEST(MenuServices, SignedOutThePanelsButtonsAskForASignInFirst) {
    Menu m(playedBefore(), {{"services", "offline"}});
    m.runMs(200);
    m.openLeader();
    // The menu has already tried to sign in by itself while it was built, so the two taps are
    // counted on top of that number.
    const size_t logins = m.of("gs.login").size();
    m.tap(160, 160);
    m.tap(160, 270);
    m.runMs(100);
    EXPECT_EQ(m.of("gs.login").size(), logins + 2);
    EXPECT_TRUE(m.of("gs.show").empty());
}

TEST(MenuServices, SignedInThePanelShowsTheClientsScreens) {
    Menu m(playedBefore());
    m.runMs(200);
    m.openLeader();
    const size_t mark = m.soundMark();
    m.tap(160, 160);
    // Without this wait the second tap would come while the leaderboard screen is still up, and
    // the achievements button underneath could not be tested.
    m.runMs(1200);  // the stand-in's screen closes by itself
    m.tap(160, 270);
    m.runMs(100);
    const auto shows = m.of("gs.show");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0]["screen"], "leaderboards");
    EXPECT_EQ(shows[1]["screen"], "achievements");
    EXPECT_TRUE(shows[0]["shown"].get<bool>());
    EXPECT_EQ(m.soundsSince(mark).size(), 2u);
}

}  // namespace
