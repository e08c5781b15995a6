// The computer's side. For now it is a still body with its sprites: it stands at its start spot
// and does not return the ball.
#include "match/player.h"
#include "match/second_half.h"

namespace match {

void BuildOpponent(MatchState& s) {
    auto* court = s.CourtGroup.get();
    auto body = eng::newCircle(court, 160, 60, 50);
    body->name = "opp";
    body->alpha = 0;
    body->fields["AllowHit"] = 1;
    const double radius = s.releaseSwing() ? (s.Difficulty == 3 ? 26 : 28) : 20 + (s.Difficulty - 1) * 5;
    eng::BodyDef def;
    def.type = eng::BodyType::Kinematic;
    eng::Fixture f;
    f.shape = eng::Shape::circle(radius);
    f.density = 0.2;
    f.bounce = 0;
    f.friction = 0;
    def.fixtures.push_back(f);
    s.Opponent = {body, s.world->addBody(body, def)};

    auto make = [&](const eng::ImageSheet& sheet, const std::vector<eng::Sequence>& seqs, const char* seq,
                    const char* name, double x, double y) {
        auto sp = eng::newSprite(court, sheet, seqs);
        sp->name = name;
        sp->x = x;
        sp->y = y;
        sp->setSequence(seq);
        sp->play();
        return sp;
    };
    s.OppShadow = make(s.CharacterSheets[2], s.CharacterSequences, "idle", "OppShadow", 165, 65);
    s.OppShadow->xScale = s.OppShadow->yScale = 0.5;
    s.OppShadow->alpha = 0.25;
    s.OppShadow->effect.brightness = -1;
    s.OppSlash = make(s.SlashSheet, s.SlashSequences, "slash", "OppSlash", 160, 420);
    s.OppSlash->xScale = 2.4;
    s.OppSlash->yScale = -3;
    s.OppSlash->alpha = 0;
    s.OppSprite = make(s.CharacterSheets[2], s.CharacterSequences, "idle", "OppSprite", 160, 60);
    s.OppSprite->xScale = s.OppSprite->yScale = 0.5;
}

void StartLiveMod(MatchState& s) {
    s.LiveMod = s.DifficultyMod;
    s.ModIsDifficultyMod = true;
}

void BuildAimPoints(MatchState&) {}

void OpponentRelaxAndFollow(MatchState& s) {
    if (!s.OppSprite) return;
    s.OppSlash->x = s.OppSprite->x;
    s.OppSlash->y = s.OppSprite->y;
}

void OpponentFrame(MatchState&) {}

void PlaceOpponent(MatchState& s) {
    if (!s.OppSprite) return;
    s.OppSprite->x = s.Opponent.obj->x;
    s.OppSprite->y = s.Opponent.obj->y - (s.releaseSwing() ? s.HitBounce[3] : 0);
    s.OppShadow->x = s.OppSprite->x + 5;
    s.OppShadow->y = s.OppSprite->y + 5;
}

void OnOpponentContact(MatchState&) {}

}  // namespace match
