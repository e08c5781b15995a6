// The course from its first bubble to the menu's game modes, in both control types, played by a
// finger that steers and hits as a new player would.
#include "engine/services.h"
#include "shell/build_settings.h"
#include "tests/tutorial/practice_fixture.h"

namespace {

using tutorialtest::CourseRun;

// The bubbles the set-ups faded in, in order.
std::vector<int> setupSteps(const CourseRun& run) {
    std::vector<int> out;
    for (const auto& e : run.named("tutorial.setup")) out.push_back(e["step"].get<int>());
    return out;
}

// The release swing's run signs in to the game services first, the contact hit's does not: the
// course ends alike, with the achievement only when connected.
TEST(Course, HappyPathFromTheFirstBubbleToTheMenu) {
    for (bool contactHit : {false, true}) {
        SCOPED_TRACE(contactHit ? "gametutorialx" : "gametutorial");
        const bool connected = !contactHit;
        CourseRun run(contactHit, [connected](game::Game& g) {
            if (!connected) return;
            g.engine.services->gameServices().init({});
            g.engine.services->gameServices().login(false, {});
        });
        // The flag the menu finds as it is built, set as the course stores its completion.
        bool gameModesAtSave = false;
        run.engine.trace.observer = [&run, &gameModesAtSave](const nlohmann::json& e) {
            run.events.push_back(e);
            if (e.value("ev", "") == "save" && e["data"].value("FirstTime", true) == false)
                gameModesAtSave = run.game.ShowGameMode;
        };
        run.readIntro();
        ASSERT_EQ(run.s().TutStep, 3);
        for (int attempt = 0; attempt < 12 && run.state() && run.s().TutStep != 9; ++attempt) run.playAttempt();
        ASSERT_NE(run.state(), nullptr);
        EXPECT_EQ(run.s().TutStep, 9);
        EXPECT_TRUE(run.named("tutorial.lost").empty());
        run.runFor(1100);
        const std::vector<int> steps = setupSteps(run);
        ASSERT_GE(steps.size(), 5u);
        EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 4), (std::vector<int>{4, 5, 6, 7}));
        EXPECT_EQ(steps.back(), 9);
        // The computer returns nothing before the rally's set-up and at most four balls in it.
        double rallyFrom = 1e18;
        for (const auto& e : run.named("tutorial.setup"))
            if (e["step"] == 7) rallyFrom = std::min(rallyFrom, e["t"].get<double>());
        const auto returns = run.named("tutorial.return");
        EXPECT_FALSE(returns.empty());
        for (const auto& e : returns) {
            EXPECT_GT(e["t"].get<double>(), rallyFrom);
            EXPECT_LE(e["count"].get<int>(), 4);
        }
        run.runFor(6500);
        EXPECT_EQ(run.engine.scenes->currentName(), "menu");
        EXPECT_FALSE(eng::asBool(run.game.scores().retrieve("FirstTime")));
        EXPECT_EQ(run.engine.services->gameServices().achievementUnlocked(game::settings::AchPracticeComplete),
                  connected);
        EXPECT_EQ(run.named("gs.unlock").size(), connected ? 1u : 0u);
        EXPECT_TRUE(gameModesAtSave);
    }
}

}  // namespace
