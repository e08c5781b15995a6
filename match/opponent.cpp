/*
 * Steers the computer by shifting its display object a little each frame, and keeps the adaptive
 * part of its speed. StartLiveMod picks the first value and the box key it is saved under, and
 * ApplyLiveModStep moves and saves it. OpponentFrame turns ApproachStep and OppSpeed into a chase
 * or a retreat, and OnOpponentContact passes the turn to the player before the return.
 */
#include "match/opponent.h"

#include <algorithm>
#include <cmath>

#include "court/aimed_return.h"
#include "court/top_sprites.h"
#include "shell/stored_settings.h"

namespace match {

using court::SetSideRotation;
using court::SetSideSequence;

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

// GameNo slows the computer only when the difficulty is not 3: base 3.6, LiveMod 0.2 and GameNo
// 0.3 give 3.5.
double OppSpeed(const MatchState& s) {
    if (s.Difficulty == 3) return s.Tuning.oppSpeedAtThree + s.LiveMod;
    if (s.GameNo > 0) return s.Tuning.oppSpeedBase + s.LiveMod - s.GameNo;
    return 3.7 + s.LiveMod;
}

double StepLiveMod(double liveMod, bool playerWon) {
    if (!std::isfinite(liveMod)) return 0;
    // Counts in whole hundredths and caps at 50: 0.48 becomes 53, then 0.5. Values already at or
    // above 0.5 are returned unchanged.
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

void BuildOpponent(MatchState& s) {
    court::BuildComputerBody(s, s, s, s.Top, eng::newCircle(s.CourtGroup.get(), 160, 60, 50),
                             s.Tuning.oppRadius.at(s.Difficulty));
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
        // Level 1 starts at 0, level 3 at 0.2, and levels from 6 up at 0.5. Later rounds carry on
        // from the saved OtherMod instead.
        s.LiveMod = std::clamp(std::round(level - 1), 0.0, 5.0) / 10;
    } else {
        s.LiveMod = game::StoredInRange(box, "OtherMod");
    }
}

void OpponentFrame(MatchState& s) {
    if (!s.Top.Opponent.obj) return;
    auto& opp = *s.Top.Opponent.obj;
    const double approach = ApproachStep(s.BallSpeed);
    const double speed = OppSpeed(s);
    const double bx = s.Ball->x, by = s.Ball->y;

    if (s.BallVY < -10) {
        // oppdir remembers the running direction, so the sequence is set only when it changes and
        // not restarted every frame.
        if (s.BallVX < 0 && s.Top.oppdir != 1) {
            s.Top.oppdir = 1;
            SetSideSequence(s.Top, "rightrun");
        } else if (s.BallVX >= 0 && s.Top.oppdir != -1) {
            s.Top.oppdir = -1;
            SetSideSequence(s.Top, "leftrun");
        }
        // Within 4 points of the ball's x there is no sideways move. Beyond that the computer goes
        // 2 * speed a frame, 7.2 points at speed 3.6, and leans 2 degrees more each time; from
        // upright the lean ends at 22.
        if (opp.x > bx + 4) {
            if (s.Top.Sprite->rotation > -21) SetSideRotation(s.Top, s.Top.Sprite->rotation - 2);
            opp.x -= 2 * speed;
        }
        if (opp.x < bx - 4) {
            if (s.Top.Sprite->rotation < 21) SetSideRotation(s.Top, s.Top.Sprite->rotation + 2);
            opp.x += 2 * speed;
        }
        if (opp.y < by && opp.y < 176) {
            // A ball at 500 or slower gives (5 - 2) / 2 = 1.5 points a frame. Above 650 the step
            // is 2.5 or less and the computer does not advance at all.
            if (approach - 2 >= 1) opp.y = std::min(opp.y + (approach - 2) / 2, 180.0);
        } else if (opp.y > 40) {
            opp.y -= 1;
        }
    } else if (opp.y > 40) {
        opp.y -= 1;
    }
}

void OnOpponentContact(MatchState& s) {
    // Called before the turn is checked, so a touch that leads to no return still stops the curve.
    if (s.onBallTouch) s.onBallTouch(true);
    if (!s.AllowHit(2)) return;

    // The turn changes hands first, so another contact during the same shot is turned away by the
    // check above.
    s.SetAllowHit(2, false);
    s.SetAllowHit(1, true);
    s.OppWalkToServe = false;

    court::AimedReturn(s, s.Bottom, s.Top);
}

}  // namespace match
