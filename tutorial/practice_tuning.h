#pragma once
// The practice course's tuning table: one column per control type, for the player, the computer
// and the course's guides. The course always plays at difficulty 2.
#include "court/aimed_return.h"
#include "court/side.h"

namespace tutorial {

struct PracticeTuning {
    court::SideTuning player;
    // The computer: its display object (this image at 100 x 100, or with none a circle of radius
    // 50), its body's radius and its return.
    const char* computerImage;
    double computerRadius;
    court::ReturnTuning computer;
    // The course: bubbles 3 and 5 explain the contact hit's own shot; where the finger waits at the
    // build, and how opaque; the crowd on a lost point is the second cheer.
    bool ownShotBubbles;
    double fingerStartY, fingerStartAlpha;
    bool secondCheerOnLostPoint;
};

// Where the demonstrating finger stands while it shows a shot.
inline constexpr double kFingerY = 460;

inline constexpr PracticeTuning kPracticeReleaseSwing{
    .player = {.releaseSwing = true, .reachRadius = 100, .controllerDamping = 20,
               .slashTime = 200, .hitAnimTime = 180, .sparkTime = 300,
               .lateHitWindow = 150, .reachBehind = -1, .whiffChannel = 6,
               .leanFromDrive = true, .hops = true, .popLo = 60, .popHi = 70,
               .flashAlpha = 0.25, .cameraScale = 0.8, .whooshAbove = 850,
               .voiceChannel = 6, .alwaysCharacterVoice = false, .shotSpeed = 0,
               .rallyStep = 10, .softShotArmsReturn = true, .serveDistance = 120,
               .lostPointClearsAllowHit = true},
    .computerImage = nullptr,
    .computerRadius = 30,
    .computer = {.popLo = 60, .popHi = 70, .hops = true, .keepsRallySpeed = false, .cameraTime = 500,
                 .alwaysCharacterVoice = true},
    .ownShotBubbles = false,
    .fingerStartY = 100000,  // far below the court until it is needed
    .fingerStartAlpha = 1,
    .secondCheerOnLostPoint = true,
};

inline constexpr PracticeTuning kPracticeContactHit{
    // The shot speed is the attempt's, set by the course; the spark is the two-player contact hit's.
    .player = {.releaseSwing = false, .reachRadius = 75, .controllerDamping = 15,
               .slashTime = 170, .hitAnimTime = 130, .sparkTime = 400,
               .lateHitWindow = 0, .reachBehind = -1, .whiffChannel = 0,
               .leanFromDrive = false, .hops = false, .popLo = 55, .popHi = 70,
               .flashAlpha = 0.25, .cameraScale = 0.8, .whooshAbove = 890,
               .voiceChannel = 6, .alwaysCharacterVoice = true, .shotSpeed = 500,
               .rallyStep = 10, .softShotArmsReturn = false, .serveDistance = 100,
               .lostPointClearsAllowHit = false},
    .computerImage = "images/circle.png",
    .computerRadius = 25,
    .computer = {.popLo = 55, .popHi = 70, .hops = false, .keepsRallySpeed = false, .cameraTime = 500,
                 .alwaysCharacterVoice = true},
    .ownShotBubbles = true,
    .fingerStartY = kFingerY,  // in place, unseen
    .fingerStartAlpha = 0,
    .secondCheerOnLostPoint = false,
};

// The column of a control type.
const PracticeTuning& PracticeTuningFor(court::ControlType control);

}  // namespace tutorial
