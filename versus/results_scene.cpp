/*
 * Shows the standing of a two-player match and leads on to the next scene. create() compares both
 * game counts with the number needed to win and keeps the outcome in over_, which then decides the
 * visible buttons, the fireworks and the way out. The buttons all end in leave(), which runs once,
 * silences the celebration and enters the chosen scene. Building follows a fixed order, because
 * later pieces are drawn over earlier ones and the digits need the sequences that buildBoard
 * loads.
 */
#include "versus/results_scene.h"

#include <array>
#include <string>
#include <vector>

#include "court/court_look.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "shell/advertising.h"
#include "shell/button.h"
#include "shell/character_sheets.h"
#include "shell/embossed_text.h"
#include "shell/games_to_win.h"
#include "shell/localized_image.h"
#include "shell/match_fireworks.h"
#include "shell/mode_start.h"
#include "shell/scene_registry.h"
#include "shell/stored_settings.h"
#include "shell/voices.h"

namespace versus {

namespace {

// Turns channels of 0 to 255 into the engine's 0 to 1, fully opaque: 51 becomes 0.2.
eng::Color rgb(double r, double g, double b) { return {r / 255.0, g / 255.0, b / 255.0, 1}; }

// A game count as its digit; the counts never pass 3.
std::string countGlyph(double games) {
    // The range is tested before the cast, so a negative count, one above 9 or a NaN shows as 0,
    // while 2.0 shows as "2".
    const int g = games >= 0 && games <= 9 ? static_cast<int>(games) : 0;
    return std::to_string(g);
}

class ResultsScene : public eng::Scene {
public:
    explicit ResultsScene(game::Game& g) : game_(g) {}

    std::shared_ptr<eng::Group> create() override {
        game::Game& g = game_;
        auto& box = g.scores();
        soundOn_ = eng::asBool(box.retrieve("SoundOn"));
        const int toWin = game::GamesToWin(box);
        // The match counts as won only when a count equals the target exactly.
        const bool p1Won = g.PlayerOne == toWin, p2Won = g.PlayerTwo == toWin;
        over_ = p1Won || p2Won;

        root_ = eng::newGroup();
        root_->name = "continue2";
        requestAds(box);
        buildBackground(game::StoredWhole(box, "Court"));
        buildCoins(box);
        buildBoard();
        buildCharacters(box, p1Won, p2Won);
        buildButtons(box);
        // The start is delayed by a short timer whose handle is kept, so that leave() can still
        // call it off.
        if (over_) fireworksStart_ = scope.add(g.engine.timers.after(10, [this] { StartFireworks(); }));
        g.engine.trace.emit("continue2.build", {{"PlayerOne", g.PlayerOne}, {"PlayerTwo", g.PlayerTwo}, {"over", over_}});
        return root_;
    }

private:
    void requestAds(eng::Box& box) {
        if (!eng::asBool(box.retrieve("ShowAds"))) return;
        // With ads on, the banner is requested on every visit, the interstitial on one draw in
        // four and only if ShowInter is set too.
        if (game_.engine.random.between(1, 4) == 1 && game_.ShowInter) game::showAd(game_, "interstitial");
        game::showAd(game_, "banner");
    }

    void buildBackground(int courtNumber) {
        const court::CourtStyle& st = court::CourtStyleFor(courtNumber);
        court::NewBackdrop(*root_, st);
        // With y as the centre, the far band spans 195 to 245 and the near ground starts at 240.
        // The white line, drawn last from 235 to 245, covers the place where they meet.
        eng::newRect(root_.get(), 160, 220, 800, 50)->fill.color = rgb(st.r3, st.g3, st.b3);
        eng::newRect(root_.get(), 160, 540, 800, 600)->fill.color = rgb(st.r2, st.g2, st.b2);
        eng::newRect(root_.get(), 160, 240, 800, 10)->fill.color = {1, 1, 1, 1};
    }

    void buildCoins(eng::Box& box) {
        eng::newImage(root_.get(), "images/menucoin.png", 45, 65, 20, 20);
        const double coins = game::StoredInRange(box, "Coins");
        // The cast drops the fraction, so 120 coins read "120" and not "120.000000".
        auto t = game::NewEmbossedText(root_.get(), std::to_string(static_cast<long long>(coins)), 120, 65, 17, 120,
                                       eng::Align::Left);
        t->name = "Coins";
    }

    // Uses numberSequences_, so buildBoard must have run before the first call; buildCharacters
    // relies on this for the two game counts.
    std::shared_ptr<eng::Sprite> glyph(const std::string& seq, double x) {
        auto sp = eng::newSprite(root_.get(), game::ScoreDigitSheet(), numberSequences_);
        sp->x = x;
        sp->y = 152;
        sp->xScale = sp->yScale = 0.5;
        sp->setSequence(seq);
        sp->play();
        return sp;
    }

    void buildBoard() {
        numberSequences_ = game::ScoreDigitSequences();
        eng::newImage(root_.get(), "images/scoreboard2.png", 160, 150, 400, 90)->name = "Board";
        // The labels and the counts mirror each other about x 160: 130 and 190, 146 and 174, and
        // the counts at 96 and 224.
        glyph("P", 130);
        glyph("1", 146);
        glyph("P", 174);
        glyph("2", 190);
    }

    void buildCharacters(eng::Box& box, bool p1Won, bool p2Won) {
        const auto seqs = game::CharacterSequences();
        auto character = [&](const char* key, double x, const char* seq) {
            const int stored = game::StoredWhole(box, key);
            const eng::ImageSheet sheet = game::CharacterSheet(stored);
            // The draw gives a speed from 0.8 to 1.2, so the two characters need not move in step.
            // It is made once per character, which keeps a shadow in time with its body.
            const double speed = 1 + game_.engine.random.between(-20, 20) / 100.0;
            std::shared_ptr<eng::Sprite> made[2];
            // The shadow is made first so that it lies beneath the body: the same sprite, moved by
            // 5 points, blackened and mostly transparent. Only the body gets the name.
            for (int i = 0; i < 2; ++i) {
                const bool shadow = i == 0;
                auto sp = eng::newSprite(root_.get(), sheet, seqs);
                sp->x = x + (shadow ? 5 : 0);
                sp->y = 240 + (shadow ? 5 : 0);
                sp->xScale = sp->yScale = 0.5;
                sp->timeScale = speed;
                if (shadow) {
                    sp->alpha = 0.25;
                    sp->effect.brightness = -1;
                }
                sp->setSequence(seq);
                sp->play();
                made[i] = sp;
            }
            made[1]->name = key;
        };
        character("CharacterPlay", 35, p1Won ? "win" : p2Won ? "lose" : "idle");
        character("opCharacter", 260, p2Won ? "win" : p1Won ? "lose" : "idle");
        glyph(countGlyph(game_.PlayerOne), 96)->effect.hue = 20;
        glyph(countGlyph(game_.PlayerTwo), 224)->effect.hue = 20;
    }

    std::shared_ptr<eng::Image> button(eng::Box& box, const char* file, const char* name, double y,
                                       std::function<void()> action) {
        auto b = eng::newImage(root_.get(), game::LocalizedImage(box, file), 160, y, 160, 40);
        b->name = name;
        game::ButtonOptions o;
        // The touch area is larger than the picture: 100 by 30 from the centre, against 80 by 20
        // for the image.
        o.halfWidth = 100;
        o.halfHeight = 30;
        o.clickChannel = 0;  // leave() clicks, once the count-up and fireworks channels are quiet
        scope.add(game::AttachButton(game_, b, o, std::move(action)));
        return b;
    }

    // All three buttons are built and the ones that do not fit the outcome are made invisible.
    // Continue and rematch can therefore lie almost on the same spot, at 340 and 320.
    void buildButtons(eng::Box& box) {
        auto next = button(box, "butcontinue.png", "NextGameButton", 340, [this] { leave(Route::NextGame); });
        auto rematch = button(box, "butcontinue2.png", "RematchButton", 320, [this] { leave(Route::Rematch); });
        auto menu = button(box, "butmenu.png", "MenuButton", 400, [this] { leave(Route::Menu); });
        if (over_) next->alpha = 0;
        else rematch->alpha = menu->alpha = 0;
    }

    void StartFireworks() {
        // The qualifier is needed: without it the name would mean this method, which hides the
        // shared function. The timers are kept in the member for leave() to stop and are added to
        // the scope as well.
        fireworkTimers_ = game::StartFireworks(game_, soundOn_, 11);
        for (const auto& t : fireworkTimers_) scope.add(t);
    }

    enum class Route { NextGame, Rematch, Menu };

    // left_ makes a second tap do nothing, so the next scene is entered only once. The button
    // sound comes after the channels and fireworks are stopped.
    void leave(Route route) {
        if (left_) return;
        left_ = true;
        auto& e = game_.engine;
        e.audio->stop(10);
        e.audio->stop(11);
        // Nothing of the celebration may start over the next scene.
        fireworksStart_.cancel();
        game::StopFireworks(game_, fireworkTimers_);
        game::PlayEffect(game_, soundOn_, game_.sounds.buttonSound, 2);

        std::string next;
        // Between games the route is not looked at: any button leads to the next game. Once the
        // match is over, every route except the rematch leads to the menu.
        if (!over_) {
            next = game::CourtScene(game_, "game2");
        } else {
            e.audio->stop(1);
            if (route == Route::Rematch) next = game::StartTwoPlayerRematch(game_);
            else next = "menu";
            const double track = game::StoredInRange(game_.scores(), "Soundtrack");
            // A stored soundtrack of 0 means a random one from 1 to 6; any other value is used as
            // it is.
            game_.myMusic = track == 0 ? e.random.between(1, 6) : track;
        }
        game::EnterScene(game_, scope, next);
    }

    game::Game& game_;
    std::shared_ptr<eng::Group> root_;
    std::vector<eng::Sequence> numberSequences_;
    bool soundOn_ = false, over_ = false, left_ = false;
    eng::Handle fireworksStart_;
    game::FireworksTimers fireworkTimers_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeResultsScene(game::Game& game) { return std::make_unique<ResultsScene>(game); }

}  // namespace versus
