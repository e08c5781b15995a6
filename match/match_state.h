#pragma once
// Everything one run of the single-player match scene holds: the shared court state and what only
// this scene has (the computer's adaptive speed, power-ups, the streak banner, the computer's serve
// and the match's progress). The struct lives exactly as long as the scene.
#include <memory>
#include <string>
#include <vector>

#include "court/aimed_return.h"
#include "court/court_state.h"
#include "match/match_tuning.h"

namespace match {

using ControlType = court::ControlType;
using BodyObject = court::BodyObject;

struct MatchState : court::CourtState {
    MatchState(game::Game& g, ControlType c) : court::CourtState(g, c), Tuning(MatchTuningFor(c)) {
        armHardReturn = [this] { Top.opHitHard = true; };
    }

    // The column of the match's tuning table for this control type.
    const MatchTuning& Tuning;

    // The computer plays the top side.
    court::ComputerSide Top;

    // Adaptive values read from the box "scores" at the build.
    double GameNo = 0, DifficultyMod = 0;
    double LiveMod = 0;
    bool ModIsDifficultyMod = true;

    // The computer walks into the ball to serve.
    bool OppWalkToServe = false;

    // The streak banner.
    std::shared_ptr<eng::Rect> BannerBar, BannerShade, BannerGloss;
    std::shared_ptr<eng::EmbossedText> BannerText;

    // Power-ups.
    std::vector<BodyObject> BonusIcons;
    std::vector<eng::ObjectPtr> BonusGlows;
    int BonusWobbles = 0;
    std::shared_ptr<eng::Group> BonusGroup;
    eng::Handle BonusTimer;
    double ZigZagMark = 0;
    int CurveDir = 0;
    bool CurveOn = true;

    bool leftScene = false;  // LeaveMatchScene has run
};

}  // namespace match
