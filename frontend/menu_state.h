#pragma once
// What the menu's screens share while the scene lives: the settings it works on, the layers that
// slide, the navigation state and the carousel's state. Owned by the scene; every timer, tween
// and listener the menu starts goes into `scope`, so nothing outlives it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "frontend/turning_rays.h"
#include "shell/button.h"
#include "shell/game.h"

namespace frontend {



// The screen the menu shows, or is sliding to.
enum class MenuScreen { Home, GameMode, Settings, Characters, Leader };

struct CarouselState {
    std::shared_ptr<eng::Group> SlotStrip;
    std::shared_ptr<eng::Rect> SwipeArea, CarouselFlash;
    std::shared_ptr<eng::Image> CarouselRing, Padlock;
    std::unique_ptr<TurningRays> rays;
    std::array<std::shared_ptr<eng::Image>, 3> UnlockButtons;  // 1 (200 coins) and 2 (2000 coins)
    std::shared_ptr<eng::Image> RandomImage, RandomShadow;
    std::shared_ptr<eng::EmbossedText> RandomLabel;
    // Index n is character n; index 0 is unused (the random slot has its own members).
    std::array<std::shared_ptr<eng::Sprite>, 31> SlotSprites, SlotShadows;
    std::array<std::shared_ptr<eng::EmbossedText>, 31> SlotLabels;
    std::vector<std::shared_ptr<eng::Image>> FireParticles;

    int selectedSlot = 0, previousSlot = 0;
    double swipeSpeed = 0, lastTouchX = 0, markX = 0;
    bool gliding = false, swipeAllowed = true, dragging = false;
    eng::Handle RingShrink;
    eng::Handle snap;  // the 200 ms move onto the nearest slot
    int voiceIndexM = 1, voiceIndexF = 1;
    int offeredUnlock = 0;  // the unlock button on offer (1 or 2), 0 while none may be pressed
};

struct MenuState {
    MenuState(::game::Game& g, eng::Scope& s) : game(g), engine(g.engine), scope(s) {}

    ::game::Game& game;
    eng::Engine& engine;
    eng::Scope& scope;

    // Working copies of the settings; the settings panel changes a copy and the store together.
    bool SoundOn = true, MusicOn = true, VibeOn = true;
    double Difficulty = 2, Roundtime = 2, Language = 1;
    bool FirstTime = true, FirstGame = true;
    double MatchesWon = 0;
    std::string code() const;  // the language code of the copy of `Language`

    bool slideReady = true;
    MenuScreen screen = MenuScreen::Home;  // where the last slide went
    bool homeSettled = true;               // at home with no close still sliding
    std::vector<eng::Handle> slideTweens;
    bool leaving = false;                  // a scene change has been asked for

    std::shared_ptr<eng::Group> root;
    std::shared_ptr<eng::Rect> ModeOverlay, PanelOverlay;
    std::shared_ptr<eng::Group> CharactersPanel, LeaderPanel, GameModePanel, SettingsPanel, HomeGroup, BottomBar;
    std::shared_ptr<eng::Image> BottomBarImage, BackButton, PlayButton;
    std::shared_ptr<eng::Text> CoinCount, GameModeTitle;
    std::shared_ptr<eng::Sprite> HomePreview, HomePreviewShadow;

    // Texts that follow the language: each with its tag.
    struct Label {
        std::shared_ptr<eng::Text> text;
        std::string tag;
    };
    std::vector<Label> labels;

    CarouselState carousel;
    eng::Handle GlideStep;

    // Helpers the screens share.
    eng::Box& scores() { return game.scores(); }
    eng::Handle tween(const eng::ObjectPtr& obj, eng::TweenParams p) { return scope.add(engine.tweens.to(obj, std::move(p))); }
    eng::Handle after(double ms, std::function<void()> fn) { return scope.add(engine.timers.after(ms, std::move(fn))); }
    // The button click on a channel, under the working copy of `SoundOn`.
    void click(int channel = 2);
    // A button that lives as long as the menu.
    void button(const eng::ObjectPtr& obj, ::game::ButtonOptions options, std::function<void()> action) {
        scope.add(::game::AttachButton(game, obj, std::move(options), std::move(action)));
    }
};

}  // namespace frontend
