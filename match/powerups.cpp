// Power-ups: not built yet; the group they will live in is made so the drawing order stands.
#include "match/second_half.h"

namespace match {

void BuildPowerups(MatchState& s) {
    s.BonusIcons.clear();
    s.BonusGlows.clear();
    s.BonusWobbles = 0;
    s.BonusGroup = eng::newGroup(s.CourtGroup.get());
    s.BonusGroup->name = "BonusGroup";
}

void OnBonusContact(MatchState&, const eng::ObjectPtr&) {}
void ZigZagStep(MatchState&) {}
void CurveStep(MatchState&) {}
void ResumeCurve(MatchState& s) { s.CurveOn = true; }

}  // namespace match
