#include "shell/loader_scene.h"

#include "engine/engine.h"
#include "shell/scene_registry.h"
#include "shell/voices.h"

namespace game {

namespace {

constexpr double kSplashFadeMs = 250;

class LoaderScene : public eng::Scene {
public:
    explicit LoaderScene(Game& game) : game_(game) {}

    std::shared_ptr<eng::Group> create() override {
        auto root = eng::newGroup();
        const bool soundOn = eng::asBool(game_.scores().retrieve("SoundOn"));

        auto background = eng::newRect(root.get(), 160, 240, 2000, 2000);
        background->name = "background";
        background->fill.color = {0, 138 / 255.0, 234 / 255.0, 1};
        eng::newImage(root.get(), "images/vortelk.png", 160, 240, 320, 100)->name = "logo";
        auto ball = eng::newImage(root.get(), "images/ball2.png", 265, 193, 60, 60);
        ball->name = "ball";

        eng::Engine& engine = game_.engine;
        scope.add(engine.timers.after(1400, [this, soundOn, ball] {
            PlayEffect(game_, soundOn, game_.sounds.loaderSound, 3);
            eng::Tweens& tw = game_.engine.tweens;
            eng::TweenParams up;
            up.time = 500;
            up.y = 100;
            up.easing = eng::easing::outBack;
            scope.add(tw.to(ball, up));
            eng::TweenParams spin;
            spin.time = 500;
            spin.rotation = 100;
            scope.add(tw.to(ball, spin));
            eng::TweenParams away;
            away.time = 1000;
            away.delay = 500;
            away.x = 1000;
            away.y = -100;
            away.rotation = 1000;
            scope.add(tw.to(ball, away));
        }));
        // Always happens; the splash sets no back action, so nothing can get in its way.
        // A short cross-fade: the logo lies under the menu's Play button and would show through it
        // while both screens are half drawn.
        scope.add(engine.timers.after(
            4000, [this] { EnterScene(game_, scope, "menu", eng::Transition::CrossFade, kSplashFadeMs); }));
        return root;
    }

private:
    Game& game_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeLoaderScene(Game& game) { return std::make_unique<LoaderScene>(game); }

}  // namespace game
