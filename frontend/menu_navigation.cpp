/*
 * Moves the menu between home and its panels by tweening whole groups on and off the screen.
 * PlaceHidden sets the resting positions, OpenPanel and ClosePanels slide away from and back to
 * them, and ShowGameModeAtOnce jumps straight to the open game-mode layout. They share `screen`,
 * `homeSettled` and the handles in `slideTweens`, and MenuBackAction reads the first two to choose
 * between closing a panel and asking to exit.
 */
#include "frontend/menu_navigation.h"

#include "engine/services.h"
#include "frontend/menu_carousel.h"
#include "shell/scene_registry.h"
#include "shell/translations.h"

namespace frontend {

namespace {

constexpr double kSlideMs = 1000;

// An empty x, y or alpha gives the tween no target for that property, so callers name only what
// should move.
void slide(MenuState& m, const eng::ObjectPtr& obj, std::optional<double> x, std::optional<double> y,
           std::optional<double> alpha = std::nullopt) {
    eng::TweenParams p;
    p.time = kSlideMs;
    p.easing = eng::easing::inOutExpo;
    p.x = x;
    p.y = y;
    p.alpha = alpha;
    m.slideTweens.push_back(m.tween(obj, p));
}

// A new slide takes over from one still running, so two never pull the same part at once.
void stopSlides(MenuState& m) {
    for (auto& h : m.slideTweens) h.cancel();
    m.slideTweens.clear();
}

// Game modes and home never get here: OpenPanel handles the first itself and refuses the second,
// which leaves the default to Leader.
eng::ObjectPtr panelOf(MenuState& m, MenuScreen s) {
    switch (s) {
        case MenuScreen::Settings: return m.SettingsPanel;
        case MenuScreen::Characters: return m.CharactersPanel;
        default: return m.LeaderPanel;
    }
}

}  // namespace

void PlaceHidden(MenuState& m) {
    m.HomeGroup->y = 0;
    m.BottomBar->y = 0;
    m.BottomBarImage->y = 480;
    m.GameModePanel->y = -1000;
    m.SettingsPanel->x = -1000;
    m.CharactersPanel->y = -1000;
    m.LeaderPanel->x = 1480;
    m.BackButton->y = 800;
    m.ModeOverlay->alpha = 0;
    m.PanelOverlay->alpha = 0;
}

bool OpenPanel(MenuState& m, MenuScreen panel) {
    // ClosePanels neither waits for this flag nor sets it. A panel opened at 0 ms may be closed at
    // 300 ms, but the next one opens only after 1000 ms.
    if (!m.slideReady || panel == MenuScreen::Home) return false;
    m.slideReady = false;
    m.after(kSlideMs, [&m] { m.slideReady = true; });
    stopSlides(m);
    m.screen = panel;
    m.homeSettled = false;
    slide(m, m.HomeGroup, {}, -800.0);
    slide(m, m.BottomBar, {}, 800.0);
    if (panel == MenuScreen::GameMode) {
        slide(m, m.GameModePanel, {}, 0.0);
        // The image rests at 480 and moves by the same 800 as the bar's group (480 + 800 = 1280),
        // so both travel together.
        slide(m, m.BottomBarImage, {}, 1280.0);
        slide(m, m.ModeOverlay, {}, {}, 1.0);
        return true;
    }
    if (panel == MenuScreen::Characters) ResetCarousel(m);
    const eng::ObjectPtr p = panelOf(m, panel);
    if (panel == MenuScreen::Characters)
        slide(m, p, {}, 0.0);
    else
        slide(m, p, 0.0, {});
    slide(m, m.BackButton, {}, 430.0);
    slide(m, m.PanelOverlay, {}, {}, 0.2);
    return true;
}

void ClosePanels(MenuState& m) {
    stopSlides(m);
    m.screen = MenuScreen::Home;
    m.homeSettled = false;
    // Every part is sent home without asking which panel was open, so this also works from a
    // half-finished slide.
    slide(m, m.HomeGroup, {}, 0.0);
    slide(m, m.BottomBar, {}, 0.0);
    slide(m, m.GameModePanel, {}, -1000.0);
    slide(m, m.CharactersPanel, {}, -1000.0);
    slide(m, m.SettingsPanel, -1000.0, {});
    slide(m, m.LeaderPanel, 1480.0, {});
    slide(m, m.BackButton, {}, 1000.0);
    slide(m, m.BottomBarImage, {}, 480.0);
    slide(m, m.ModeOverlay, {}, {}, 0.0);
    slide(m, m.PanelOverlay, {}, {}, 0.0);
    m.after(kSlideMs, [&m] {
        // A panel may have been opened during this second; home then must not count as settled.
        if (m.screen == MenuScreen::Home) m.homeSettled = true;
    });
}

void ShowGameModeAtOnce(MenuState& m) {
    m.screen = MenuScreen::GameMode;
    m.homeSettled = false;
    m.HomeGroup->y = -1000;
    m.BottomBar->y = 1000;
    m.BottomBarImage->y = 1480;
    m.GameModePanel->y = 0;
    m.ModeOverlay->alpha = 1;
}

void MenuBackAction(MenuState& m) {
    if (m.leaving) return;
    if (m.screen != MenuScreen::Home || !m.homeSettled) {
        ClosePanels(m);
        m.click();
        return;
    }
    eng::Alerts& alerts = m.engine.services->alerts();
    if (alerts.isOpen()) return;
    // Only a "clicked" event with index 1 asks for the exit; any other answer leaves the menu as
    // it is.
    m.scope.add(alerts.show(game::GetTranslation(m.code(), "ExitGame"), game::GetTranslation(m.code(), "ExitGame2"),
                            {"OK", "Cancel"}, [&m](const eng::AlertEvent& e) {
                                if (e.action == "clicked" && e.index == 1) m.engine.services->system().requestExit();
                            }));
}

void LeaveMenu(MenuState& m, const std::string& scene) {
    if (m.leaving) return;
    // Set before the scene change, so a second press finds it and returns.
    m.leaving = true;
    m.GlideStep.cancel();
    game::EnterScene(m.game, m.scope, scene);
}

}  // namespace frontend
