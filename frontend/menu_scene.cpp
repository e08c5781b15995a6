/*
 * Builds the menu in one pass: settings are read into a new MenuState, the music is started, the
 * builders fill the layers, and then the parts are put in their starting places. The builders and
 * their callbacks work on that one MenuState, which the scene owns. The back key is hooked up
 * last, when everything it can move exists.
 */
#include "frontend/menu_scene.h"

#include "engine/services.h"
#include "frontend/menu_carousel.h"
#include "frontend/menu_home.h"
#include "frontend/menu_leader.h"
#include "frontend/menu_music.h"
#include "frontend/menu_navigation.h"
#include "frontend/menu_settings.h"
#include "shell/advertising.h"
#include "shell/back_key.h"
#include "shell/roster.h"
#include "shell/voices.h"
#include "shell/stored_settings.h"

namespace frontend {

std::string MenuState::code() const { return game::LanguageCode(Language); }

void MenuState::click(int channel) { game::PlayEffect(game, SoundOn, game.sounds.buttonSound, channel); }

namespace {

void readSettings(MenuState& m) {
    auto& box = m.scores();
    m.SoundOn = eng::asBool(box.retrieve("SoundOn"));
    m.MusicOn = eng::asBool(box.retrieve("MusicOn"));
    m.VibeOn = eng::asBool(box.retrieve("VibeOn"));
    m.Difficulty = game::StoredInRange(box, "Difficulty");
    m.Roundtime = game::StoredInRange(box, "Roundtime");
    m.Language = game::StoredInRange(box, "Language");
    m.FirstTime = eng::asBool(box.retrieve("FirstTime"));
    m.FirstGame = eng::asBool(box.retrieve("FirstGame"));
    m.MatchesWon = game::StoredInRange(box, "MatchesWon");
}

class MenuScene : public eng::Scene {
public:
    explicit MenuScene(game::Game& g) : game_(g) {}
    // Nothing the menu started may run on its state once that is gone.
    ~MenuScene() override { scope.cancelAll(); }

    std::shared_ptr<eng::Group> create() override {
        m_ = std::make_unique<MenuState>(game_, scope);
        MenuState& m = *m_;
        eng::Engine& engine = game_.engine;

        // Comes before the builders, which choose icons and translated texts from these copies.
        readSettings(m);
        if (eng::asBool(m.scores().retrieve("ShowAds"))) game::showAd(game_, "banner");
        m.slideReady = true;
        engine.services->system().setNavigationBar("default");
        // The delay runs through the scope, so a menu left within 50 ms never starts the services.
        m.after(50, [&m] { StartServices(m); });
        StartMenuMusic(game_, true);
        // Channel 2 is the default channel of `click`, so it is emptied and put back to full
        // volume here.
        if (m.SoundOn) {
            engine.audio->stop(2);
            engine.audio->setVolume(2, 1);
        }

        m.root = eng::newGroup();
        m.root->name = "menu";
        // The layers come first because the panel builders use their groups, such as
        // `LeaderPanel`, as parents.
        BuildLayers(m);
        BuildGameModeTitle(m);
        RebuildHomePreview(m, game::ChoosePlayCharacter(game_));
        BuildLeaderPanel(m);
        BuildPlayButton(m);
        BuildModeButtons(m);
        BuildCarousel(m);
        BuildBottomBar(m);
        BuildSettingsPanel(m);
        AttachBackButton(m);
        PlaceHidden(m);

        // The request is used up here, so the next menu opens on home unless it is set again. It
        // must follow PlaceHidden, which would overwrite these positions.
        if (game_.ShowGameMode) {
            game_.ShowGameMode = false;
            ShowGameModeAtOnce(m);
        }
        game::SetBackAction(game_, scope, [&m] { MenuBackAction(m); });
        return m.root;
    }

private:
    game::Game& game_;
    // Callbacks keep references to this object, so it must not be replaced while they can still
    // run.
    std::unique_ptr<MenuState> m_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeMenuScene(game::Game& game) { return std::make_unique<MenuScene>(game); }

}  // namespace frontend
