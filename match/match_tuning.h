#pragma once
// The single-player match's tuning table: one column per control type, for the player, the computer
// and the power-ups. Every number that differs between "game" and "gamex" is a row here.
#include "court/aimed_return.h"
#include "court/side.h"

namespace match {

// A row that also moves with the difficulty (1, 2 or 3, as stored): its value at each.
struct ByDifficulty {
    double at1, at2, at3;
    constexpr double at(double difficulty) const {
        return difficulty >= 3 ? at3 : difficulty >= 2 ? at2 : at1;
    }
};

struct MatchTuning {
    // The player's rows that are the same at every difficulty; the four rows after it give the rest.
    court::SideTuning player;
    ByDifficulty reachRadius, reachBehind, whooshAbove, rallyStep;
    // The computer: its body's radius, its speed base (while `GameNo` is above 0, and at difficulty
    // 3), and its return; the return whooshes where the player's shot does.
    ByDifficulty oppRadius;
    double oppSpeedBase, oppSpeedAtThree;
    court::ReturnTuning computer;
    double powerUpRadius;  // the body of a power-up
};

inline constexpr MatchTuning kMatchReleaseSwing{
    .player = {.releaseSwing = true,
               .controllerDamping = 20,
               .slashTime = 200,
               .hitAnimTime = 180,
               .sparkTime = 300,
               .lateHitWindow = 150,
               .whiffChannel = 6,
               .leanFromDrive = true,
               .hops = true,
               .popLo = 60,
               .popHi = 70,
               .serveDistance = 120,
               .lostPointClearsAllowHit = true},
    .reachRadius = {90, 90, 90},
    .reachBehind = {70, 60, 50},
    .whooshAbove = {890, 850, 890},
    .rallyStep = {5, 10, 15},
    .oppRadius = {28, 28, 26},
    .oppSpeedBase = 3.6,
    .oppSpeedAtThree = 4.15,
    .computer = {.popLo = 60, .popHi = 70, .hops = true},
    .powerUpRadius = 20,
};

inline constexpr MatchTuning kMatchContactHit{
    .player = {.releaseSwing = false,
               .controllerDamping = 15,
               .slashTime = 170,
               .hitAnimTime = 130,
               .sparkTime = 300,
               .lateHitWindow = 0,
               .whiffChannel = 0,
               .leanFromDrive = false,
               .hops = false,
               .popLo = 55,
               .popHi = 70,
               .serveDistance = 100,
               .lostPointClearsAllowHit = false},
    .reachRadius = {73, 73, 68},
    .reachBehind = {-1, -1, -1},
    .whooshAbove = {890, 850, 890},
    .rallyStep = {5, 10, 15},
    .oppRadius = {20, 25, 30},
    .oppSpeedBase = 3.7,
    .oppSpeedAtThree = 4.2,
    .computer = {.popLo = 55, .popHi = 70, .hops = false},
    .powerUpRadius = 15,
};

// The column of a control type.
const MatchTuning& MatchTuningFor(court::ControlType control);

// The player's side and the computer's return at a difficulty.
court::SideTuning MatchPlayerTuning(const MatchTuning& col, double difficulty);
court::ReturnTuning MatchComputerTuning(const MatchTuning& col, double difficulty);

}  // namespace match
