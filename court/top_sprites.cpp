/*
 * Builds the top side's sprite, shadow and slash in the court state and moves them. UseTopSprites
 * hands the same objects to a Side, so the Side's functions can steer them; otherwise the
 * functions here turn, animate and place them directly.
 */
#include "court/top_sprites.h"

#include "court/court_state.h"

namespace court {

// Uses the sheets and sequences that BuildSheetsAndPlayerSprites fills in, so that must run first.
void BuildTopSprites(CourtState& s, double x, double y) {
    auto make = [&](const eng::ImageSheet& sheet, const std::vector<eng::Sequence>& seqs, const char* seq,
                    const char* name, double sx, double sy) {
        auto sp = eng::newSprite(s.CourtGroup.get(), sheet, seqs);
        sp->name = name;
        sp->x = sx;
        sp->y = sy;
        sp->setSequence(seq);
        sp->play();
        return sp;
    };
    s.OppShadow = make(s.CharacterSheets[2], s.CharacterSequences, "idle", "OppShadow", x + 5, y + 5);
    s.OppShadow->xScale = s.OppShadow->yScale = 0.5;
    s.OppShadow->alpha = 0.25;
    s.OppShadow->effect.brightness = -1;
    s.OppSlash = make(s.SlashSheet, s.SlashSequences, "slash", "OppSlash", 160, 420);
    s.OppSlash->xScale = 2.4;
    // The negative scale flips the slash vertically, as this side swings down the screen.
    s.OppSlash->yScale = -3;
    s.OppSlash->alpha = 0;
    s.OppSprite = make(s.CharacterSheets[2], s.CharacterSequences, "idle", "OppSprite", x, y);
    s.OppSprite->xScale = s.OppSprite->yScale = 0.5;
}

void UseTopSprites(CourtState& s, Side& top) {
    // The pointers are shared, not copies of the sprites, so changes through the Side and through
    // the state reach the same objects.
    top.Sprite = s.OppSprite;
    top.Shadow = s.OppShadow;
    top.Slash = s.OppSlash;
}

void SetOppSequence(CourtState& s, const std::string& name) {
    for (auto* sp : {s.OppSprite.get(), s.OppShadow.get()}) {
        sp->setSequence(name);
        sp->play();
    }
}

void SetOppRotation(CourtState& s, double degrees) {
    s.OppSprite->rotation = degrees;
    s.OppShadow->rotation = degrees;
}

// Does nothing in a scene without top sprites. The rest rotation is 0, approached by half a degree
// per call.
void TopSpritesRelaxAndFollow(CourtState& s) {
    if (!s.OppSprite) return;
    const double r = s.OppSprite->rotation;
    if (r > 1) SetOppRotation(s, r - 0.5);
    else if (r < -1) SetOppRotation(s, r + 0.5);
    s.OppSlash->x = s.OppSprite->x;
    s.OppSlash->y = s.OppSprite->y;
}

void PlaceTopSprites(CourtState& s, const eng::ObjectPtr& body, bool hops) {
    if (!s.OppSprite || !body) return;
    s.OppSprite->x = body->x;
    // Slot 3 is the top side's hop offset; subtracting it lifts the sprite up the screen.
    s.OppSprite->y = body->y - (hops ? s.HitBounce[3] : 0);
    s.OppShadow->x = s.OppSprite->x + 5;
    s.OppShadow->y = s.OppSprite->y + 5;
}

}  // namespace court
