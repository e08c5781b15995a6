/*
 * Draws the end of a tournament, and rocks the cup by a chain of tweens in which each one starts
 * the next when it completes.
 */
#include "frontend/champion_view.h"

#include "frontend/bracket_view.h"
#include "shell/embossed_text.h"
#include "shell/dance_sprite.h"
#include "shell/roster.h"

namespace frontend {

void DrawChampion(eng::Group* bracket, int champion, bool playerPlate) {
    NewPlate(bracket, playerPlate, 160, 320)->name = "championPlate";
    game::NewEmbossedText(bracket, game::DisplayName(champion), 160, 320, 12, 90)->name = "championName";
    game::Dancer d = game::NewDancer(bracket, champion, 145, 220);
    d.figure->name = "champion";
    d.figure->fields["character"] = champion;
}

namespace {

// Moves the cup to one end of its swing and then calls itself for the other end. The callback
// holds the cup weakly, and the chain stops at the first call that finds it destroyed or removed.
void rock(eng::Engine& engine, eng::Scope& scope, const std::weak_ptr<eng::Image>& cup, bool down) {
    auto c = cup.lock();
    if (!c || c->removed()) return;
    eng::TweenParams p;
    p.time = 225;
    p.rotation = down ? 5 : 15;
    p.y = down ? 210 : 220;
    // The scope cancels the running tween with the screen, so the chain never outlives it.
    p.onComplete = [&engine, &scope, cup, down] { rock(engine, scope, cup, !down); };
    scope.add(engine.tweens.to(c, p));
}

}  // namespace

std::shared_ptr<eng::Image> NewCup(eng::Engine& engine, eng::Scope& scope, eng::Group* bracket, bool over) {
    auto cup = eng::newImage(bracket, "images/cup.png", over ? 200 : 160, over ? 220 : 240, 100, 120);
    cup->name = "cup";
    if (over) {
        cup->rotation = 15;
        // The cup has just been placed at the end with rotation 15 and y 220, so the first swing
        // must go to the other end; passing false would spend 225 ms without movement.
        rock(engine, scope, cup, true);
    }
    return cup;
}

}  // namespace frontend
