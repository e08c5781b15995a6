/*
 * Builds the top side's three sprites and moves them each frame by handing them to the look
 * functions of court/side.cpp with the top side's fixed values: rest rotation 0 and id 2.
 */
#include "court/top_sprites.h"

#include "court/hit_effects.h"
#include "court/side.h"

namespace court {

void BuildTopSprites(CourtContext& c, const HitLook& look, SideLook& top, double x, double y) {
    auto make = [&](const eng::ImageSheet& sheet, const std::vector<eng::Sequence>& seqs, const char* seq,
                    const char* name, double sx, double sy) {
        auto sp = eng::newSprite(c.CourtGroup.get(), sheet, seqs);
        sp->name = name;
        sp->x = sx;
        sp->y = sy;
        sp->setSequence(seq);
        sp->play();
        return sp;
    };
    top.Shadow = make(look.CharacterSheets[2], look.CharacterSequences, "idle", "OppShadow", x + 5, y + 5);
    top.Shadow->xScale = top.Shadow->yScale = 0.5;
    top.Shadow->alpha = 0.25;
    top.Shadow->effect.brightness = -1;
    top.Slash = make(look.SlashSheet, look.SlashSequences, "slash", "OppSlash", 160, 420);
    top.Slash->xScale = 2.4;
    // The negative scale turns the slash end for end, to face down the court.
    top.Slash->yScale = -3;
    top.Slash->alpha = 0;
    top.Sprite = make(look.CharacterSheets[2], look.CharacterSequences, "idle", "OppSprite", x, y);
    top.Sprite->xScale = top.Sprite->yScale = 0.5;
}

void TopSpritesRelaxAndFollow(SideLook& top) {
    // Calls made before the sprites are built do nothing.
    if (top.Sprite) LookRelaxAndFollow(top, 0);
}

void PlaceTopSprites(const HitLook& look, SideLook& top, const eng::ObjectPtr& body, bool hops) {
    // Id 2 picks the top side's hop offset, which is subtracted from the body's y. Without a body
    // the look stays put.
    if (top.Sprite && body) PlaceLook(look, top, *body, 2, hops);
}

}  // namespace court
