#include "shell/more_scene.h"

#include <cctype>
#include <cstdio>

#include "engine/engine.h"
#include "engine/services.h"
#include "shell/advertising.h"
#include "shell/back_key.h"
#include "shell/build_settings.h"
#include "shell/scene_registry.h"

namespace game {

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool isPackageName(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
    return true;
}

class MoreScene : public eng::Scene {
public:
    explicit MoreScene(Game& game) : game_(game), engine_(game.engine) {}
    ~MoreScene() override {
        // Leaving by any road closes the native view, so it never floats over the next scene.
        if (popupOpen_ && engine_.services) engine_.services->web().close();
    }

    std::shared_ptr<eng::Group> create() override {
        auto root = eng::newGroup();
        showAds_ = eng::asBool(game_.scores().retrieve("ShowAds"));
        // The page has no banner: the launch's first banner must not show itself here either.
        game_.AllowInitAd = false;
        HideAds(game_);

        auto background = eng::newRect(root.get(), 160, 240, 800, 600);
        background->name = "background";
        background->fill.color = {0, 150 / 255.0, 1, 1};
        error_ = eng::newText(root.get(),
                              "Oops! Cannot load the page.\nPlease make sure you have\na active data connection",
                              160, 240, 14, false, 300, eng::Align::Center);
        error_->name = "errorMessage";
        error_->width = 300;
        error_->height = 100;
        error_->alpha = 0;

        popupOpen_ = true;
        scope.add(game_.engine.services->web().show(0, 0, 320, 400, settings::MoreGamesPageUrl,
                                                    [this](const eng::UrlRequestEvent& e) { return onRequest(e); }));

        back_ = eng::newImage(root.get(), "images/butback.png", 160, 440, 60, 60);
        back_->name = "backButton";
        listenersTimer_ = game_.engine.timers.after(500, [this] { AddListenersMore(); });
        scope.add(listenersTimer_);
        SetBackAction(game_, scope, [this] { close(); });
        return root;
    }

private:
    bool onRequest(const eng::UrlRequestEvent& e) {
        if (e.errorCode != 0) {
            popupOpen_ = false;
            showError();
            return false;
        }
        if (startsWith(e.url, "mirvak")) {
            // A link to another game: the store opens it (when it is a well-formed link) and the page stays.
            if (auto link = StoreLinkFor(e.url))
                game_.engine.services->system().openURL(*link);
            else
                std::fprintf(stderr, "skelvane: more-games link \"%s\" names no game; nothing opened\n",
                             e.url.c_str());
            return true;
        }
        if (startsWith(e.url, "http://") || startsWith(e.url, "https://")) return true;
        // Nothing else may load inside the game's page view (file:, javascript:, custom schemes).
        popupOpen_ = false;
        showError();
        return false;
    }

    void showError() {
        eng::TweenParams p;
        p.time = 500;
        p.delay = 500;
        p.alpha = 1;
        scope.add(game_.engine.tweens.to(error_, p));
    }

    void AddListenersMore() {
        scope.add(back_->addTapListener([this](const eng::TapEvent&) {
            close();
            return true;
        }));
    }

    void close() {
        if (closing_) return;  // a second tap or back key in the last 100 ms: the menu comes once
        closing_ = true;
        listenersTimer_.cancel();
        game_.engine.services->web().close();
        popupOpen_ = false;
        if (showAds_) showAd(game_, "banner");
        scope.add(game_.engine.timers.after(100, [this] { EnterScene(game_, scope, "menu"); }));
    }

    Game& game_;
    eng::Engine& engine_;
    bool showAds_ = false, closing_ = false, popupOpen_ = false;
    std::shared_ptr<eng::Text> error_;
    std::shared_ptr<eng::Image> back_;
    eng::Handle listenersTimer_;
};

}  // namespace

std::optional<std::string> StoreLinkFor(const std::string& address) {
    const std::string scheme = settings::MoreGamesLinkScheme;
    // The scheme, the suffix and one closing character.
    if (!startsWith(address, scheme) || address.size() < scheme.size() + 2) return std::nullopt;
    const std::string suffix = address.substr(scheme.size(), address.size() - scheme.size() - 1);
    if (!isPackageName(suffix)) return std::nullopt;
    return settings::StorePagePrefix + suffix;
}

std::unique_ptr<eng::Scene> makeMoreScene(Game& game) { return std::make_unique<MoreScene>(game); }

}  // namespace game
