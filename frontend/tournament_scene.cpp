/*
 * Shows the tournament bracket, or the champion once the last stage is reached, and leads on to
 * the menu, a new tournament or the next match. The screen is drawn from one copy of the record,
 * taken from storage or freshly drawn in create(). The bracket sits in a group of its own that can
 * be dragged, while the buttons stay fixed on the root. Every way out goes through leave(), which
 * lets only the first one pass.
 */
#include "frontend/tournament_scene.h"

#include <optional>

#include "engine/engine.h"
#include "engine/services.h"
#include "frontend/bracket_layout.h"
#include "frontend/bracket_motion.h"
#include "frontend/bracket_view.h"
#include "frontend/champion_view.h"
#include "frontend/menu_music.h"
#include "frontend/mode_screen_button.h"
#include "frontend/mode_screen_settings.h"
#include "frontend/turning_rays.h"
#include "shell/back_key.h"
#include "shell/button.h"
#include "shell/localized_image.h"
#include "shell/mode_start.h"
#include "shell/progress_records.h"
#include "shell/scene_registry.h"
#include "shell/translations.h"

namespace frontend {

namespace {

class TournamentScene : public eng::Scene {
public:
    explicit TournamentScene(game::Game& g) : game_(g) {}

    std::shared_ptr<eng::Group> create() override {
        auto root = eng::newGroup();
        bracket_ = eng::newGroup();
        bracket_->name = "BracketGroup";
        const auto columns = NewColumnGroups(bracket_.get());

        eng::Box& box = game_.scores();
        code_ = ReadModeScreenSettings(box).LanguageCode;
        StartMenuMusic(game_, false);

        // A damaged record is drawn afresh, like an absent one.
        std::optional<game::TournamentBracket> stored = game::ReadTournament(box);
        // Either way record_ agrees with storage, because DrawTournament saves its draw;
        // startMatch relies on that when it compares stages.
        record_ = stored ? *stored : game::DrawTournament(game_);
        const int stage = record_.stage;
        const bool over = stage == kTournamentOver;

        motion_ = std::make_unique<BracketMotion>(game_.engine, scope, bracket_, stage);

        auto background = eng::newRect(root.get(), 160, 240, 1000, 1000);
        background->name = "background";
        background->fill.color = {0, 140 / 255.0, 1, 1};

        auto label = eng::newEmbossedText(bracket_.get(), game::GetTranslation(code_, StageLabelTag(stage)), 160,
                                          over ? 360 : 450, 14, true, 120, eng::Align::Center);
        label->name = "stageLabel";
        DrawColumns(columns, BracketColumns(stage, record_.stages));
        // Added after the columns and before the champion, so the rays turn behind the character.
        rays_ = std::make_unique<TurningRays>(game_.engine, bracket_.get(), 160, 230, 170);
        if (over) {
            // The last list holds only the winner, and the first list begins with the player.
            // Equal front entries therefore mean the player is champion: 7 in both says yes, 7 and
            // 12 says no.
            const int champion = record_.stages[kTournamentOver - 1].front();
            DrawChampion(bracket_.get(), champion, champion == record_.stages[0].front());
        }
        NewCup(game_.engine, scope, bracket_.get(), over);
        eng::newImage(bracket_.get(), "images/titlet.png", 160, 130, 170 / 1.5, 100 / 1.5)->name = "titleImage";

        // Once the tournament is over the button is placed 3000 points lower, out of reach, so the
        // fade and the tap handler need no special case.
        auto play = eng::newImage(root.get(), "images/butplayb.png", 160, over ? 3390 : 390, 90, 90);
        play->name = "playButton";
        motion_->fadeInPlay(play);
        auto back = eng::newImage(root.get(), "images/butback.png", 50, 70, 40, 40);
        back->name = "backButton";
        auto newTournament = eng::newImage(root.get(), game::LocalizedImage(box, "butt.png"), 220, 70, 160, 40);
        newTournament->name = "newTournamentButton";
        auto dragArea = eng::newRect(root.get(), 160, 280, 800, 340);
        dragArea->name = "DragArea";
        dragArea->alpha = 0.01;
        // Created first but inserted last, which draws the bracket above the background, the
        // buttons and the drag area.
        root->insert(bracket_);

        scope.add(game::AttachButton(game_, newTournament, clickOn4(80, 25), [this] { askForNewTournament(); }));
        scope.add(game::AttachButton(game_, back, clickOn4(25, 25), [this] { leave("menu"); }));
        game::ButtonOptions playOptions = clickOn4(50, 50);
        // The drag code asks for this flag through a callback, so it sees whether the play button
        // is held at that moment, not when the drag was attached.
        playOptions.onHeld = [this](bool held) { playHeld_ = held; };
        scope.add(game::AttachButton(game_, play, playOptions, [this] { startMatch(); }));
        // Dragging starts a second after the build. The timer belongs to the scene's scope, so
        // leaving earlier cancels it.
        scope.add(game_.engine.timers.after(
            1000, [this, dragArea] { motion_->attachDrag(dragArea, [this] { return playHeld_; }); }));
        game::SetBackAction(game_, scope, [this] { leave("menu"); });
        return root;
    }

private:
    void leave(const std::string& scene) {
        if (leaving_) return;  // one scene change, whatever else is pressed meanwhile
        leaving_ = true;
        game::EnterScene(game_, scope, scene);
    }

    // Only asks; the stored tournament stays untouched until the answer is OK.
    void askForNewTournament() {
        if (leaving_) return;
        scope.add(game_.engine.services->alerts().show(game::GetTranslation(code_, "StartNewT"),
                                                       game::GetTranslation(code_, "StartNewTxt"), {"OK", "Cancel"},
                                                       [this](const eng::AlertEvent& e) {
                                                           // Buttons count from 1, so index 1 is OK. leaving_
                                                           // is tested again because the player may have left
                                                           // while the alert was open.
                                                           if (e.action != "clicked" || e.index != 1 || leaving_)
                                                               return;
                                                           eng::Box& box = game_.scores();
                                                           // With no stage stored, ReadTournament returns
                                                           // nothing, so this screen draws a new bracket when
                                                           // "startnewt" leads back to it.
                                                           box.store("Tournament", eng::Value{});
                                                           box.save();
                                                           leave("startnewt");
                                                       }));
    }

    void startMatch() {
        // Once the tournament is over there is no match to play.
        if (leaving_ || game::CurrentStage(game_.scores()) != record_.stage) return;
        game::FadeOutMenuMusic(game_);
        // StartTournamentMatch runs before leave() sets the flag and names the scene to enter.
        leave(game::StartTournamentMatch(game_, record_));
    }

    game::Game& game_;
    // leaving_ is never cleared, so one instance of the scene leaves at most once.
    bool leaving_ = false, playHeld_ = false;
    std::string code_;
    game::TournamentBracket record_;
    std::shared_ptr<eng::Group> bracket_;
    std::unique_ptr<BracketMotion> motion_;
    std::unique_ptr<TurningRays> rays_;
};

}  // namespace

std::unique_ptr<eng::Scene> makeTournamentScene(game::Game& game) { return std::make_unique<TournamentScene>(game); }

}  // namespace frontend
