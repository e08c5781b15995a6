/*
 * Shows the games score on a tappable card and picks the scene that follows. The scene works out
 * whether the match is over when it is created, and BuildCard lays out the texts and ties the tap
 * to the scene's scope. The tap then enters the menu or the next court, once at most.
 */
#include "frontend/standin_scenes.h"

#include <string>

#include "engine/engine.h"
#include "shell/games_to_win.h"
#include "shell/mode_start.h"
#include "shell/scene_registry.h"

namespace frontend {

namespace {

// A full-screen card with a title, a line under it, a prompt and a tap anywhere.
std::shared_ptr<eng::Group> BuildCard(eng::Scope& scope, const std::string& title, const std::string& line,
                                      const std::string& prompt, std::function<void()> onTap) {
    auto root = eng::newGroup();
    auto background = eng::newRect(root.get(), 160, 240, 320, 480);
    background->name = "background";
    background->fill.color = {0.1, 0.2, 0.35, 1};
    eng::newText(root.get(), title, 160, 200, 26, true)->name = "title";
    eng::newText(root.get(), line, 160, 250, 14, false, 280)->name = "line";
    eng::newText(root.get(), prompt, 160, 330, 16, true)->name = "prompt";
    // The listener owns the callback by move, and its handle goes into the scope.
    scope.add(background->addTapListener([onTap = std::move(onTap)](const eng::TapEvent&) {
        onTap();
        return true;
    }));
    return root;
}

class ResultsStandIn : public eng::Scene {
public:
    explicit ResultsStandIn(game::Game& g) : game_(g) {}
    std::shared_ptr<eng::Group> create() override {
        const int toWin = game::GamesToWin(game_.scores());
        // Either side reaching the target ends the match. The tap handler copies this result, so
        // the destination agrees with the title shown.
        const bool over = game_.PlayerOne >= toWin || game_.PlayerTwo >= toWin;
        const std::string score = std::to_string(int(game_.PlayerOne)) + " - " + std::to_string(int(game_.PlayerTwo));
        // The card names the round before the current one: with Round at 3 it reads GAME 2. After
        // the match, Won picks the title.
        const std::string title = !over ? "GAME " + std::to_string(int(game_.Round) - 1) : game_.Won ? "YOU WIN" : "YOU LOSE";
        return BuildCard(scope, title, "Games " + score, "TAP TO CONTINUE", [this, over] {
            // A second tap during the scene change is ignored.
            if (left_) return;
            left_ = true;
            if (over) game_.engine.audio->fadeOut(1, 1500);
            EnterScene(game_, scope, over ? std::string("menu") : CourtScene(game_, "game"));
        });
    }

private:
    game::Game& game_;
    bool left_ = false;
};

}  // namespace

std::unique_ptr<eng::Scene> makeResultsStandIn(game::Game& game) { return std::make_unique<ResultsStandIn>(game); }

}  // namespace frontend
