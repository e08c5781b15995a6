#pragma once
// The two-player game's tuning table: one column per control type and side. The game always plays
// at difficulty 3, and no side's soft shot arms anything, as there is no computer to answer it.
#include "court/side.h"

namespace versus {

inline constexpr court::SideTuning kReleaseSwingPlayer1{
    .releaseSwing = true, .reachRadius = 90, .controllerDamping = 20,
    .slashTime = 200, .hitAnimTime = 180, .sparkTime = 300,
    .lateHitWindow = 150, .reachBehind = 50, .whiffChannel = 10,
    .leanFromDrive = true, .hops = true, .popLo = 60, .popHi = 70,
    .flashAlpha = 0.25, .cameraScale = 0.8, .whooshAbove = 890,
    .voiceChannel = 10, .rallyStep = 15, .softShotArmsReturn = false,
    .serveDistance = 120, .lostPointClearsAllowHit = true};

inline constexpr court::SideTuning kReleaseSwingPlayer2{
    .releaseSwing = true, .reachRadius = 90, .controllerDamping = 20,
    .slashTime = 200, .hitAnimTime = 180, .sparkTime = 300,
    .lateHitWindow = 150, .reachBehind = 50, .whiffChannel = 6,
    .leanFromDrive = true, .hops = true, .popLo = 55, .popHi = 70,
    .flashAlpha = 0.2, .cameraScale = 0.65, .whooshAbove = 850,
    .voiceChannel = 6, .rallyStep = 15, .softShotArmsReturn = false,
    .serveDistance = 120, .lostPointClearsAllowHit = true};

// Both players of the contact hit play alike.
inline constexpr court::SideTuning kContactHitPlayer{
    .releaseSwing = false, .reachRadius = 68, .controllerDamping = 15,
    .slashTime = 170, .hitAnimTime = 130, .sparkTime = 400,
    .lateHitWindow = 0, .reachBehind = -1, .whiffChannel = 0,
    .leanFromDrive = false, .hops = false, .popLo = 55, .popHi = 70,
    .flashAlpha = 0.2, .cameraScale = 0.65, .whooshAbove = 850,
    .voiceChannel = 6, .rallyStep = 15, .softShotArmsReturn = false,
    .serveDistance = 100, .lostPointClearsAllowHit = false};

// The column of side 1 (bottom) or 2 (top) under a control type.
const court::SideTuning& VersusTuning(court::ControlType control, int side);

}  // namespace versus
