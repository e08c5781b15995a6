/*
 * Picks the column of a control type and turns its difficulty rows into plain numbers, working on
 * copies so that the shared constants stay unchanged.
 */
#include "match/match_tuning.h"

namespace match {

const MatchTuning& MatchTuningFor(court::ControlType control) {
    return control == court::ControlType::ReleaseSwing ? kMatchReleaseSwing : kMatchContactHit;
}

court::SideTuning MatchPlayerTuning(const MatchTuning& col, double difficulty) {
    court::SideTuning t = col.player;
    // With the release swing at difficulty 2, for example, reachBehind becomes 60 and rallyStep
    // 10.
    t.reachRadius = col.reachRadius.at(difficulty);
    t.reachBehind = col.reachBehind.at(difficulty);
    t.whooshAbove = col.whooshAbove.at(difficulty);
    t.rallyStep = col.rallyStep.at(difficulty);
    return t;
}

court::ReturnTuning MatchComputerTuning(const MatchTuning& col, double difficulty) {
    court::ReturnTuning t = col.computer;
    t.whooshAbove = col.whooshAbove.at(difficulty);
    return t;
}

}  // namespace match
