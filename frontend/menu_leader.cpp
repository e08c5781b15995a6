/*
 * Chains the game-services calls: init, then login, then the score submission, each started from
 * the callback of the one before and each handle added to the menu's scope. The two panel buttons
 * come from one builder, and a press without a connection enters the same chain at the login step
 * instead of opening a screen.
 */
#include "frontend/menu_leader.h"

#include "engine/services.h"
#include "shell/button.h"
#include "shell/build_settings.h"

namespace frontend {

namespace {

eng::GameServices& client(MenuState& m) { return m.engine.services->gameServices(); }

// Whatever the sign-in's outcome, the leaderboard hears the wins as read at the build.
void OnSignIn(MenuState& m) { m.scope.add(client(m).submitScore(game::settings::LeadMatchesWon, m.MatchesWon)); }

void signIn(MenuState& m) {
    m.scope.add(client(m).login(true, [&m](const eng::GameServicesEvent&) { OnSignIn(m); }));
}

void addScreenButton(MenuState& m, const char* name, const char* image, double y, bool leaderboards) {
    auto button = eng::newImage(m.LeaderPanel.get(), image, 160, y, 300, 75);
    button->name = name;
    game::ButtonOptions spec;
    spec.halfWidth = 150;
    spec.halfHeight = 40;
    m.button(button, std::move(spec), [&m, leaderboards] {
        if (!client(m).isConnected()) {
            signIn(m);  // the screen shows on a later press, once signed in
            return;
        }
        if (leaderboards)
            client(m).showLeaderboards();
        else
            client(m).showAchievements();
    });
}

}  // namespace

void BuildLeaderPanel(MenuState& m) {
    addScreenButton(m, "Lead", "images/butlead.png", 160, true);
    addScreenButton(m, "Ach", "images/butach.png", 270, false);
}

void StartServices(MenuState& m) {
    // A failed init ends the chain here, but a press on either panel button can still ask for a
    // login.
    m.scope.add(client(m).init([&m](const eng::GameServicesEvent& e) {
        if (!e.isError) signIn(m);
    }));
}

}  // namespace frontend
