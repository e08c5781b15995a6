/*
 * Closes a game once: it stores the player's points, counts the round up while the match is
 * undecided, or else moves the tournament or arcade progress on, then enters "continue".
 */
#include "match/game_end.h"

#include "court/tennis_count.h"
#include "shell/progress_records.h"
#include "shell/scene_registry.h"

namespace match {

void LeaveMatchScene(MatchState& s) {
    if (s.leftScene) return;
    s.leftScene = true;
    auto& g = s.game;
    auto& box = s.scores();
    const bool over = court::MatchWonBy(s, 1) || court::MatchWonBy(s, 2);
    if (!over) g.Round += 1;
    box.store("GameScore", static_cast<double>(s.Points[1]));
    box.save();
    if (over) {
        const std::string type = eng::asText(box.retrieve("GameType"));
        if (type == "Tournament") {
            const bool lost = court::MatchWonBy(s, 2);
            // The bracket is played out only when the player lost and the advance succeeded, so a
            // malformed record stays as it was.
            if (game::AdvanceTournament(box, s.engine.random, !lost) && lost) game::PlayOutTournament(box, s.engine.random);
        } else if (type == "Arcade") {
            game::AdvanceArcade(box);
        }
    }
    s.engine.trace.emit("match.leave", {{"round", g.Round}, {"over", over}, {"GameScore", s.Points[1]}});
    game::EnterScene(s.game, *s.scope, "continue");
}

}  // namespace match
