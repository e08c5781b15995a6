/*
 * Builds the arcade screen from the stored ladder, or from a new one when none can be read, and
 * leads from it into the next match or back to the menu. The level decides the layout once, in
 * create(): below the complete level the two opponents are revealed and Play fades in, while a
 * complete ladder shows the boss dancing and grants its rewards. The button handlers read the
 * level from the store again when pressed. Both ways out go through leave(), whose leaving_ flag
 * lets a single scene change happen.
 */
#include "frontend/arcade_scene.h"

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "engine/services.h"
#include "frontend/arcade_completion.h"
#include "frontend/ladder_layout.h"
#include "frontend/menu_music.h"
#include "frontend/mode_screen_button.h"
#include "frontend/mode_screen_settings.h"
#include "frontend/turning_rays.h"
#include "shell/back_key.h"
#include "shell/button.h"
#include "shell/dance_sprite.h"
#include "shell/embossed_text.h"
#include "shell/mode_start.h"
#include "shell/progress_records.h"
#include "shell/roster.h"
#include "shell/scene_registry.h"
#include "shell/stored_settings.h"
#include "shell/translations.h"
#include "shell/voices.h"

namespace frontend {

namespace {

// Dividing by 255.0 keeps the fraction: 140 becomes about 0.549, where integer division would give
// 0.
eng::Color rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }

std::string face(int character) { return "images/menuplayer" + std::to_string(character) + ".png"; }

// Timers, buttons and the alert call back into this object, so what they return is handed to scope
// instead of being dropped.
class ArcadeScene : public eng::Scene {
public:
    explicit ArcadeScene(game::Game& g) : game_(g) {}

    std::shared_ptr<eng::Group> create() override {
        eng::Box& box = game_.scores();
        const ModeScreenSettings settings = ReadModeScreenSettings(box);
        soundOn_ = settings.SoundOn;
        code_ = settings.LanguageCode;
        StartMenuMusic(game_, false);

        // Entered from the menu the record is gone, so a ladder starts; a damaged one starts afresh too.
        std::optional<game::ArcadeLadder> stored = game::ReadArcadeLadder(box);
        ladder_ = stored ? *stored : game::BuildArcadeLadder(game_);
        const int level = ladder_.level;
        const bool complete = level == kLadderComplete;
        const int boss = ladder_.players[kLadderSize - 1];
        const int player = std::max(1, game::StoredWhole(box, "CharacterPlay"));  // none: the first one

        root_ = eng::newGroup();
        auto background = eng::newRect(root_.get(), 160, 240, 1000, 1000);
        background->name = "background";
        background->fill.color = rgb(0, 140, 255);
        auto band = eng::newRect(root_.get(), 160, 375, 1000, 70);
        band->name = "band";
        band->fill.color = rgb(0, 180, 255);

        const std::string bossName = game::DisplayName(boss);
        auto foot = eng::newEmbossedText(
            root_.get(),
            complete ? text("ArcadeComplete") + " " + bossName + " " + text("ArcadeUnlocked") : text("ArcadeTxt"), 160,
            complete ? 280 : 440, 10, true, 300, eng::Align::Center);
        foot->name = "footText";
        auto title = game::NewEmbossedText(
            root_.get(), complete ? bossName + " " + text("Unlocked") : text("Level") + " " + std::to_string(level),
            160, 120, 17, 200);
        title->name = "title";

        auto playerName = game::NewEmbossedText(root_.get(), game::DisplayName(player), 70, 230, 10, 90);
        playerName->name = "playerName";
        playerFace_ = eng::newImage(root_.get(), face(player), 70, 170, 50, 50);
        playerFace_->name = "playerFace";
        rays_ = std::make_unique<TurningRays>(game_.engine, root_.get(), 160, complete ? 200 : 180, 150);

        // This runs each time the screen is built with a complete ladder, so it relies on
        // CompleteArcade being harmless to repeat.
        if (complete) {
            game::NewDancer(root_.get(), boss, 160, 180);
            CompleteArcade(game_, boss);
        }
        auto versus = eng::newImage(root_.get(), "images/vs.png", 161, 180, 60, 50);
        versus->name = "versus";
        // The match pieces are built in both cases and merely hidden on a complete ladder, so
        // playerFace_ is set either way.
        playerName->isVisible = playerFace_->isVisible = versus->isVisible = !complete;

        buildLadder(level);

        auto titleImage = eng::newImage(root_.get(), "images/titlea.png", 200, 70, 250 / 1.1, 50 / 1.1);
        titleImage->name = "titleImage";
        // On a complete ladder the button is placed at y 3280, far below the 480-point canvas, so
        // it stays out of reach although its handler is still attached.
        play_ = eng::newImage(root_.get(), "images/butplayb.png", 160, complete ? 3280 : 280, 90, 90);
        play_->name = "playButton";
        play_->alpha = 0;
        auto back = eng::newImage(root_.get(), "images/butback.png", 50, 70, 40, 40);
        back->name = "backButton";

        // Without the reveal nothing raises the Play button's alpha from 0, so on a complete
        // ladder it also stays invisible.
        if (!complete) startReveal();

        scope.add(game::AttachButton(game_, back, clickOn4(25, 25), [this] { backAction(); }));
        scope.add(game::AttachButton(game_, play_, clickOn4(50, 50), [this] { play(); }));
        game::SetBackAction(game_, scope, [this] { backAction(); });
        return root_;
    }

private:
    std::string text(const std::string& tag) const { return game::GetTranslation(code_, tag); }

    // Entries are numbered from 1 in labels and object names but indexed from 0, so "entry3" takes
    // places[2]. The order of the label tests matters: the entry facing the player shows its
    // character's name even when it is the last one, which otherwise reads "Boss". The rest read
    // "Level" and their number.
    void buildLadder(int level) {
        const auto places = LadderPlaces(level);
        for (int k = 1; k <= kLadderSize; ++k) {
            const LadderPlace& p = places[k - 1];
            const int character = ladder_.players[k - 1];
            const std::string label = p.facesPlayer      ? game::DisplayName(character)
                                      : k == kLadderSize ? text("Boss")
                                                         : text("Level") + " " + std::to_string(k);
            auto name = game::NewEmbossedText(root_.get(), label, p.x, p.textY, 10, 90);
            name->name = "entryName" + std::to_string(k);
            auto img = eng::newImage(root_.get(), face(character), p.x, p.faceY, 50, 50);
            img->name = "entry" + std::to_string(k);
            // Mirrors the face; startReveal() has to keep this sign when it scales the opponent.
            img->xScale = -1;
            name->alpha = img->alpha = p.alpha;
            name->isVisible = img->isVisible = p.visible;
            // Stays null when no place faces the player, which is why startReveal() tests it
            // before use.
            if (p.facesPlayer) opponentFace_ = img;
        }
    }

    // A second after the build the two faces grow with a whoosh and the Play button fades in.
    void startReveal() {
        // Waits 1000 ms, then scales for 500 ms. Height always goes to 2.4, so a 50-point face
        // ends 120 points tall; the horizontal scale is passed in because its sign carries the
        // mirroring.
        auto grow = [this](const std::shared_ptr<eng::Image>& img, double xScale) {
            eng::TweenParams p;
            p.time = 500;
            p.delay = 1000;
            p.xScale = xScale;
            p.yScale = 2.4;
            p.easing = eng::easing::outBounce;
            scope.add(game_.engine.tweens.to(img, p));
        };
        grow(playerFace_, 2.4);
        // Going from -1 to -2.4 keeps the opponent mirrored throughout; a positive target would
        // squeeze the face through zero width and flip it.
        if (opponentFace_) grow(opponentFace_, -2.4);
        // Uses the same 1000 ms as the delay in grow, so the sound starts with the growth; change
        // the two together.
        scope.add(game_.engine.timers.after(
            1000, [this] { game::PlayEffect(game_, soundOn_, game_.sounds.whooshSound, 6); }));
        eng::TweenParams fade;
        fade.time = 1000;
        fade.delay = 1000;
        fade.alpha = 1;
        // The fade begins with the growth but lasts 1000 ms, so the button is fully opaque about
        // two seconds after the build, half a second after the faces settle.
        scope.add(game_.engine.tweens.to(play_, fade));
    }

    // Read from the store at each press, not taken from ladder_.level, which is the value from
    // when the screen was built.
    int storedLevel() const { return game::StoredWhole(game_.scores(), "Arcade"); }

    // The flag is set before EnterScene, so a press or an alert answer that comes in during the
    // change is ignored.
    void leave(const std::string& scene) {
        if (leaving_) return;  // one scene change, whatever else is pressed meanwhile
        leaving_ = true;
        game::EnterScene(game_, scope, scene);
    }

    void backAction() {
        if (leaving_) return;
        // A complete ladder has no progress to lose, so it leaves without asking.
        if (storedLevel() >= kLadderComplete) {
            leave("menu");
            return;
        }
        scope.add(game_.engine.services->alerts().show(text("LeaveArcade"), text("LeaveArcadeTxt"), {"OK", "Cancel"},
                                                       [this](const eng::AlertEvent& e) {
                                                           // Any other outcome of the alert keeps the player
                                                           // here. A late answer, after Play has already
                                                           // started a match, is stopped by the check in
                                                           // leave().
                                                           if (e.action == "clicked" && e.index == 1) leave("menu");
                                                       }));
    }

    void play() {
        const int level = storedLevel();
        // leaving_ is tested here as well because StartArcadeMatch runs before leave() is entered;
        // the check there would come too late to stop a second press from starting another match.
        if (leaving_ || level < 1 || level > kLadderSize) return;  // no seventh match
        game::FadeOutMenuMusic(game_);
        // A copy carries the freshly read level into the match and leaves ladder_ as it was built.
        game::ArcadeLadder current = ladder_;
        current.level = level;
        leave(game::StartArcadeMatch(game_, current));
    }

    // Borrowed: the game must outlive the scene.
    game::Game& game_;
    bool soundOn_ = true, leaving_ = false;
    std::string code_;
    game::ArcadeLadder ladder_;
    std::shared_ptr<eng::Group> root_;
    std::shared_ptr<eng::Image> playerFace_, opponentFace_, play_;
    std::unique_ptr<TurningRays> rays_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeArcadeScene(game::Game& game) { return std::make_unique<ArcadeScene>(game); }

}  // namespace frontend
