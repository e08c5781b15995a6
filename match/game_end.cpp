// Recording a finished game: the points for the results screen, the next game's number or, at the
// end of a match, the progress of the mode that started it; then the results screen.
#include "match/scoring.h"
#include "match/second_half.h"
#include "shell/progress_records.h"

namespace match {

void LeaveMatchScene(MatchState& s) {
    if (s.leftScene) return;
    s.leftScene = true;
    auto& g = s.game;
    auto& box = s.scores();
    const bool over = MatchWonBy(s, 1) || MatchWonBy(s, 2);
    if (!over) g.Round += 1;
    box.store("GameScore", static_cast<double>(s.Points[1]));
    box.save();
    if (over) {
        const std::string type = eng::asText(box.retrieve("GameType"));
        if (type == "Tournament") {
            const bool lost = MatchWonBy(s, 2);
            if (game::AdvanceTournament(box, s.engine.random, !lost) && lost) game::PlayOutTournament(box, s.engine.random);
        } else if (type == "Arcade") {
            game::AdvanceArcade(box);
        }
    }
    s.engine.trace.emit("match.leave", {{"round", g.Round}, {"over", over}, {"GameScore", s.Points[1]}});
    s.engine.scenes->gotoScene("continue", eng::Transition::CrossFade);
}

}  // namespace match
