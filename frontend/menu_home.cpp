/*
 * Builds the menu's layers and home screen and answers its buttons. BuildLayers has to come first,
 * since the other builders put their objects into the groups it creates. Play starts the practice
 * course for a first-time player and otherwise opens the game mode panel, whose buttons start a
 * mode and leave the menu. Everything works on the shared MenuState; the carousel also calls
 * ShowCoins and RebuildHomePreview after a purchase or a new choice.
 */
#include "frontend/menu_home.h"

#include <cmath>

#include "engine/text.h"
#include "frontend/menu_navigation.h"
#include "shell/dance_sprite.h"
#include "shell/embossed_text.h"
#include "shell/mode_start.h"
#include "shell/stored_settings.h"
#include "shell/translations.h"

namespace frontend {

namespace {

void label(MenuState& m, const std::shared_ptr<eng::Text>& text, const std::string& tag) {
    m.labels.push_back({text, tag});
}

// The carousel's drag holds the bottom bar, the settings and the Back button still.
bool dragging(MenuState& m) { return m.carousel.dragging; }

struct ModeButton {
    const char* name;
    const char* image;
    double y;
    const char* tag;
    std::string (*start)(game::Game&);  // the store writes; gives the scene to enter
    bool fadesMusic;              // the bracket and the ladder keep the menu music
};

void startMode(MenuState& m, const ModeButton& b) {
    // A second press while the menu is already on its way out must not start another mode.
    if (m.leaving) return;
    // The reset comes before the mode's start function, so it cannot wipe what that function
    // writes.
    game::ResetMatch(m.game);
    if (b.fadesMusic) game::FadeOutMenuMusic(m.game);
    LeaveMenu(m, b.start(m.game));
}

void onPlay(MenuState& m) {
    if (m.leaving) return;
    if (m.FirstTime) {
        // The course until it has been completed once; it needs no slide to finish.
        m.click();
        const std::string scene = game::StartFirstPractice(m.game);
        game::FadeOutMenuMusic(m.game);
        LeaveMenu(m, scene);
        return;
    }
    // Clicks only if the panel really opens, which is why BuildPlayButton turns off the button's
    // own click.
    if (OpenPanel(m, MenuScreen::GameMode)) m.click();
}

}  // namespace

// The order of creation is the drawing order: the overlays cover the background but not the
// panels, and the coin count, the bottom bar, the settings and the home group follow above them.
void BuildLayers(MenuState& m) {
    eng::Group* root = m.root.get();
    auto background = eng::newRect(root, 160, 240, 2000, 2000);
    background->name = "background";
    background->fill.color = {150 / 255.0, 230 / 255.0, 5 / 255.0, 1};
    m.ModeOverlay = eng::newRect(root, 160, 240, 400, 800);
    m.ModeOverlay->name = "ModeOverlay";
    m.ModeOverlay->fill.color = {0, 140 / 255.0, 1, 1};
    m.ModeOverlay->alpha = 0;
    m.PanelOverlay = eng::newRect(root, 160, 240, 400, 800);
    m.PanelOverlay->name = "PanelOverlay";
    m.PanelOverlay->fill.color = {0, 0, 0, 1};
    m.PanelOverlay->alpha = 0;

    auto group = [root](const char* name) {
        auto g = eng::newGroup(root);
        g->name = name;
        return g;
    };
    m.CharactersPanel = group("CharactersPanel");
    m.LeaderPanel = group("LeaderPanel");
    m.GameModePanel = group("GameModePanel");

    eng::newImage(root, "images/menucoin.png", 45, 65, 20, 20)->name = "coin";
    m.CoinCount = game::NewEmbossedText(root, "", 120, 65, 17, 120, eng::Align::Left);
    m.CoinCount->name = "CoinCount";
    ShowCoins(m);

    m.BottomBarImage = eng::newImage(root, "images/bot.png", 160, 480, 400, 250);
    m.BottomBarImage->name = "BottomBarImage";
    m.SettingsPanel = group("SettingsPanel");
    // Starts at y 800, well below the bottom bar, and so out of view until it is moved up.
    m.BackButton = eng::newImage(root, "images/butback.png", 160, 800, 70, 70);
    m.BackButton->name = "Back";
    m.HomeGroup = group("HomeGroup");
    eng::newImage(m.HomeGroup.get(), "images/title.png", 160, 155, 400, 150)->name = "title";
    m.BottomBar = group("BottomBar");
}

void ShowCoins(MenuState& m) {
    const double coins = game::StoredInRange(m.scores(), "Coins");
    // Rounded down, so the count never shows more than can be spent: 199.5 appears as 199, and the
    // carousel refuses a price of 200.
    m.CoinCount->setText(std::to_string(static_cast<long long>(std::floor(coins))));
}

void BuildGameModeTitle(MenuState& m) {
    m.GameModeTitle = game::NewEmbossedText(m.GameModePanel.get(), "", 185, 65, 21, 200, eng::Align::Right);
    m.GameModeTitle->name = "GameModeTitle";
    label(m, m.GameModeTitle, "GameMode");
    FitGameModeTitle(m);
}

void FitGameModeTitle(MenuState& m) {
    // One line in its box: a second line would reach up under the banner.
    auto& title = *m.GameModeTitle;
    // Reads the text in the current language, so calling this again after a change of language
    // updates the title as well as its size.
    title.setText(game::GetTranslation(m.code(), "GameMode"));
    auto& fonts = eng::FontLibrary::shared();
    // Tries 21, 20.5 and so on, and stops at the first size that gives one line. If none does, the
    // title is left at 12, which is not tested itself. Starting from 21 each time lets a shorter
    // text grow back.
    for (title.fontSize = 21; title.fontSize > 12; title.fontSize -= 0.5)
        if (fonts.layout(title.text(), title.fontSize, title.bold, title.wrapWidth).lines.size() <= 1) break;
}

void RebuildHomePreview(MenuState& m, int character) {
    // On the first call there is no old preview to remove.
    if (m.HomePreview) m.HomePreview->removeSelf();
    if (m.HomePreviewShadow) m.HomePreviewShadow->removeSelf();
    // Drawn right above the title (child 0) and under Play.
    auto holder = eng::newGroup();
    // NewDancer draws into a group of its own, which serves only as a temporary parent; the
    // inserts below move both objects into HomeGroup.
    const game::Dancer d = game::NewDancer(holder.get(), character, 241, 90);
    m.HomePreviewShadow = d.silhouette;
    m.HomePreview = d.figure;
    m.HomePreview->name = "HomePreview";
    m.HomePreviewShadow->name = "HomePreviewShadow";
    // The silhouette goes in at 1 and the figure at 2, in this order, so that the figure covers
    // its shadow.
    m.HomeGroup->insert(1, m.HomePreviewShadow);
    m.HomeGroup->insert(2, m.HomePreview);
}

// Three lines of the label keep inside the inset drawn for it on the button, with a margin; a longer
// text takes a smaller size.
constexpr double kModeLabelHeight = 42;

void BuildModeButtons(MenuState& m) {
    // Static because the button callbacks keep references to these entries and use them long after
    // this function has returned.
    static const ModeButton buttons[] = {{"Game1", "images/butplay1.png", 140, "GameBut1", game::StartSingleMatch, true},
                                         {"Game2", "images/butplay2.png", 230, "GameBut2", game::StartTwoPlayerMatch, true},
                                         {"Game3", "images/butplay3.png", 320, "GameBut3", game::OpenTournament, false},
                                         {"Game4", "images/butplay4.png", 410, "GameBut4", game::OpenArcade, false}};
    for (const auto& b : buttons) {
        auto image = eng::newImage(m.GameModePanel.get(), b.image, 160, b.y, 300, 75);
        image->name = b.name;
        auto text = game::NewEmbossedText(m.GameModePanel.get(), game::GetTranslation(m.code(), b.tag), 190, b.y, 12, 180);
        text->name = std::string(b.name) + "Label";
        text->fitHeight = kModeLabelHeight;
        label(m, text, b.tag);
        game::ButtonOptions spec;
        // Gives a touch box of 300 by 70 around buttons that stand 90 apart, so neighbouring boxes
        // do not overlap.
        spec.halfWidth = 150;
        spec.halfHeight = 35;
        // The label is a separate object beside the image, so it has to be named here to scale
        // along with the button.
        spec.alsoScaled = {text};
        m.button(image, std::move(spec), [&m, &b] { startMode(m, b); });
    }
}

void BuildBottomBar(MenuState& m) {
    struct Bar {
        const char* name;
        const char* image;
        double x;
        MenuScreen panel;
    };
    static const Bar bar[] = {{"Settings", "images/butsettings.png", 60, MenuScreen::Settings},
                              {"Characters", "images/butcharacter.png", 160, MenuScreen::Characters},
                              {"Leader", "images/butleader.png", 260, MenuScreen::Leader}};
    for (const auto& b : bar) {
        auto image = eng::newImage(m.BottomBar.get(), b.image, b.x, 430, 70, 70);
        image->name = b.name;
        game::ButtonOptions spec;
        // Passed as a function so that the drag is looked up when the button is used, not once
        // while the bar is built.
        spec.enabled = [&m] { return !dragging(m); };
        // The click plays also when the opening is refused.
        m.button(image, std::move(spec), [&m, panel = b.panel] { OpenPanel(m, panel); });
    }
}

void AttachBackButton(MenuState& m) {
    game::ButtonOptions spec;
    spec.enabled = [&m] { return !dragging(m); };
    // Held inside its box, the Back button keeps the carousel from taking the drag.
    spec.onHeld = [&m](bool held) { m.carousel.swipeAllowed = !held; };
    m.button(m.BackButton, std::move(spec), [&m] { ClosePanels(m); });
}

void BuildPlayButton(MenuState& m) {
    m.PlayButton = eng::newImage(m.HomeGroup.get(), "images/butplay.png", 160, 290, 120, 120);
    m.PlayButton->name = "Play";
    game::ButtonOptions spec;
    // A touch box of 100 by 100, a little inside the 120-point image.
    spec.halfWidth = spec.halfHeight = 50;
    spec.clickChannel = 0;  // Play clicks only when it does something
    m.button(m.PlayButton, std::move(spec), [&m] { onPlay(m); });
}

}  // namespace frontend
