// The computer's side: its body and sprites, the tracking of the ball, the aimed return and the
// adaptive speed that follows the player's results.
#include "match/opponent.h"

#include <algorithm>
#include <cmath>

#include "match/ball.h"
#include "match/hit_effects.h"
#include "match/player.h"
#include "match/second_half.h"
#include "shell/stored_settings.h"

namespace match {

namespace {

struct AimSpot {
    double x, y;
};
// [0] unused so the point numbers index directly.
constexpr AimSpot kAimSpots[12] = {{0, 0},    {-20, 280}, {-20, 330}, {-20, 380}, {20, 440},  {80, 440},
                                   {160, 440}, {240, 440}, {300, 440}, {340, 280}, {340, 330}, {340, 380}};

bool allowHit(const BodyObject& b) {
    if (!b.obj) return false;
    auto it = b.obj->fields.find("AllowHit");
    return it != b.obj->fields.end() && it->second != 0;
}
void setAllowHit(BodyObject& b, bool on) {
    if (b.obj) b.obj->fields["AllowHit"] = on ? 1 : 0;
}

int aimAt(const MatchState& s, int point) {
    const auto& o = *s.Opponent.obj;
    return AngleBetween(o.x, o.y, kAimSpots[point].x, kAimSpots[point].y) - 90;
}

void resetOppDir(MatchState& s) { s.oppdir = 0; }

}  // namespace

int AngleBetween(double ax, double ay, double bx, double by) {
    const double deg = std::atan2(ay - by, ax - bx) * 180.0 / M_PI;
    // A hair of tolerance so an exact whole angle computed with rounding noise stays that angle.
    return static_cast<int>(std::ceil(deg - 1e-9));
}

double ApproachStep(double v) {
    if (v > 800) return 1;
    if (v > 750) return 1.5;
    if (v > 700) return 2;
    if (v > 650) return 2.5;
    if (v > 600) return 3;
    if (v > 550) return 3.5;
    if (v > 500) return 4;
    return 5;
}

double OppSpeed(const MatchState& s) {
    const bool rs = s.releaseSwing();
    if (s.Difficulty == 3) return (rs ? 4.15 : 4.2) + s.LiveMod;
    if (s.GameNo > 0) return (rs ? 3.6 : 3.7) + s.LiveMod - s.GameNo;
    return 3.7 + s.LiveMod;
}

double StepLiveMod(double liveMod, bool playerWon) {
    if (!std::isfinite(liveMod)) return 0;
    if (playerWon && liveMod < 0.5) return std::min(std::round(liveMod * 100 + 5), 50.0) / 100;
    if (!playerWon && liveMod > 0) return std::max(std::round(liveMod * 100 - 5), 0.0) / 100;
    return liveMod;
}

double StepGameNo(double gameNo) {
    if (!std::isfinite(gameNo)) return 0;
    if (gameNo <= 0) return gameNo;
    return std::max(std::round(gameNo * 10 - 1), 0.0) / 10;
}

void ApplyLiveModStep(MatchState& s, bool playerWon) {
    s.LiveMod = StepLiveMod(s.LiveMod, playerWon);
    auto& box = s.scores();
    box.store(s.ModIsDifficultyMod ? "DifficultyMod" : "OtherMod", s.LiveMod);
    box.save();
}

void SetOppSequence(MatchState& s, const std::string& name) {
    for (auto* sp : {s.OppSprite.get(), s.OppShadow.get()}) {
        sp->setSequence(name);
        sp->play();
    }
}

void SetOppRotation(MatchState& s, double degrees) {
    s.OppSprite->rotation = degrees;
    s.OppShadow->rotation = degrees;
}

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
    auto& box = s.scores();
    s.LiveMod = s.DifficultyMod;
    s.ModIsDifficultyMod = true;
    const std::string type = eng::asText(box.retrieve("GameType"));
    if (type != "Tournament" && type != "Arcade") return;
    s.ModIsDifficultyMod = false;
    if (s.game.Round == 1) {
        const double level = game::StoredInRange(box, type == "Tournament" ? "Tournament" : "Arcade");
        s.LiveMod = std::clamp(std::round(level - 1), 0.0, 5.0) / 10;
    } else {
        s.LiveMod = game::StoredInRange(box, "OtherMod");
    }
}

void BuildAimPoints(MatchState& s) {
    s.AimPoints.assign(1, nullptr);
    for (int i = 1; i <= 11; ++i) {
        auto r = eng::newRect(s.CourtGroup.get(), kAimSpots[i].x, kAimSpots[i].y, 30, 30);
        r->name = "AimPoint" + std::to_string(i);
        r->alpha = 0;
        s.AimPoints.push_back(r);
    }
}

void OpponentRelaxAndFollow(MatchState& s) {
    if (!s.OppSprite) return;
    const double r = s.OppSprite->rotation;
    if (r > 1) SetOppRotation(s, r - 0.5);
    else if (r < -1) SetOppRotation(s, r + 0.5);
    s.OppSlash->x = s.OppSprite->x;
    s.OppSlash->y = s.OppSprite->y;
}

void OpponentFrame(MatchState& s) {
    if (!s.Opponent.obj) return;
    auto& opp = *s.Opponent.obj;
    const double approach = ApproachStep(s.BallSpeed);
    const double speed = OppSpeed(s);
    const double bx = s.Ball->x, by = s.Ball->y;

    if (s.BallVY < -10) {
        if (s.BallVX < 0 && s.oppdir != 1) {
            s.oppdir = 1;
            SetOppSequence(s, "rightrun");
        } else if (s.BallVX >= 0 && s.oppdir != -1) {
            s.oppdir = -1;
            SetOppSequence(s, "leftrun");
        }
        if (opp.x > bx + 4) {
            if (s.OppSprite->rotation > -21) SetOppRotation(s, s.OppSprite->rotation - 2);
            opp.x -= 2 * speed;
        }
        if (opp.x < bx - 4) {
            if (s.OppSprite->rotation < 21) SetOppRotation(s, s.OppSprite->rotation + 2);
            opp.x += 2 * speed;
        }
        if (opp.y < by && opp.y < 176) {
            if (approach - 2 >= 1) opp.y = std::min(opp.y + (approach - 2) / 2, 180.0);
        } else if (opp.y > 40) {
            opp.y -= 1;
        }
    } else if (opp.y > 40) {
        opp.y -= 1;
    }
}

void PlaceOpponent(MatchState& s) {
    if (!s.OppSprite) return;
    s.OppSprite->x = s.Opponent.obj->x;
    s.OppSprite->y = s.Opponent.obj->y - (s.releaseSwing() ? s.HitBounce[3] : 0);
    s.OppShadow->x = s.OppSprite->x + 5;
    s.OppShadow->y = s.OppSprite->y + 5;
}

void OnOpponentContact(MatchState& s) {
    s.CurveDir = s.Ball->x > 160 ? -1 : 1;
    s.CurveOn = false;
    s.after(40, [&s] { ResumeCurve(s); });
    if (!allowHit(s.Opponent)) return;

    setAllowHit(s.Opponent, false);
    setAllowHit(s.RacketZone, true);
    s.OppWalkToServe = false;

    int aim = aimAt(s, s.rand(1, 11));
    const int swing = s.rand(500, 800);
    SetBallVelocity(s, 0, 0);
    int strategy = 2;
    if (s.Difficulty == 3) strategy = s.rand(1, 230) < 100 ? 1 : 2;
    else strategy = s.rand(1, 3);
    s.OppShotBonus = (s.Difficulty - 1) * 50;

    const double px = s.PlayerSprite->x, ox = s.OppSprite->x, bx = s.Ball->x;
    if (px > 160 && ox > 40 && ox < 160) aim = aimAt(s, strategy == 1 ? s.rand(8, 11) : s.rand(3, 5));
    if (px < 160 && ox > 160 && ox < 280) aim = aimAt(s, strategy == 1 ? s.rand(1, 4) : s.rand(7, 9));
    if (bx < 40) aim = aimAt(s, px < 160 ? s.rand(6, 11) : s.rand(4, 5));
    if (bx > 280) aim = aimAt(s, px > 160 ? s.rand(1, 5) : s.rand(7, 8));
    if (s.RallySpeed < 600) aim = aimAt(s, s.rand(5, 7));

    const eng::Point dir = AngleToVector(aim - 90);
    s.OppShotDirX = dir.x;
    s.OppShotDirY = dir.y;

    s.CameraTweens[1].cancel();
    if (s.releaseSwing()) HitPop(s, s.OppSprite, 60, 70);
    else HitPop(s, s.OppSprite, 55, 70);
    FlashHit(s);
    eng::TweenParams cam;
    cam.x = 56;
    cam.y = 84;
    cam.xScale = 0.65;
    cam.yScale = 0.65;
    cam.rotation = 3 * dir.x;
    cam.time = 1000 - swing;
    s.CameraTweens[1] = s.tween(s.CourtGroup, cam);
    HitShake(s);
    s.RallySpeed = std::min(s.RallySpeed, 900.0);
    TrailAndWhoosh(s);
    if (s.releaseSwing()) s.HitBounce[4] = 3;
    s.after(30, [&s] { LaunchOppShot(s); });
    auto& sparks = s.HitSparks[2];
    sparks->x = s.Ball->x;
    sparks->y = s.Ball->y + 30;
    sparks->rotation = aim;
    sparks->setSequence("hit");
    sparks->play();
    HitSounds(s, s.opCharacter);
    s.engine.trace.emit("match.oppshot", {{"angle", aim}, {"rally", s.RallySpeed}});
}

void LaunchOppShot(MatchState& s) {
    const double dx = s.OppShotDirX, dy = s.OppShotDirY;
    if (BallType(s) == 1) {
        s.ShotVX = dx * 1400;
        s.ShotVY = dy * 1400;
        SetBallVelocity(s, s.ShotVX, s.ShotVY);
    } else {
        s.OppSlash->xScale = dx < 0 ? -2.4 : 2.4;
        SetOppSequence(s, dx < 0 ? "lefthit" : "righthit");
        s.OppSlash->alpha = 0.5;
        s.OppSlash->setSequence("slash");
        s.OppSlash->play();
        s.after(300, [&s] { resetOppDir(s); });
        double speed = s.RallySpeed + s.OppShotBonus, shot = s.RallySpeed;
        if (s.opHitHard) {
            s.opHitHard = false;
            speed += 2 * s.SoftShotCut;
            shot += s.SoftShotCut;
        }
        SetBallVelocity(s, dx * speed, dy * speed);
        s.ShotVX = dx * shot;
        s.ShotVY = dy * shot;
    }
    s.RallySpeed += 5 * s.Difficulty;
}

}  // namespace match
