/*
 * Turns the stored tournament into a bracket and draws new ones. Both functions put the list of
 * stage s at index s - 1, with the player first in a new draw.
 */
#include "frontend/tournament_record.h"

#include <cmath>
#include <string>

#include "match/match_progress.h"
#include "shell/roster.h"

namespace game {

std::optional<TournamentBracket> ReadTournament(const eng::Box& box) {
    const eng::Value stage = box.retrieve("Tournament");
    if (!eng::isNumber(stage)) return std::nullopt;
    const double t = std::get<double>(stage);
    // Written as a negated range so that NaN fails too; 2.5 is stopped by the floor comparison.
    if (!(t >= 1 && t <= 5 && t == std::floor(t))) return std::nullopt;
    TournamentBracket b;
    b.stage = static_cast<int>(t);
    for (int s = 1; s <= b.stage; ++s) {
        b.stages[s - 1] = match::ReadStage(box, s);
        // One unusable list voids the whole record.
        if (b.stages[s - 1].empty()) return std::nullopt;
    }
    return b;
}

TournamentBracket DrawTournament(Game& game) {
    eng::Box& box = game.scores();
    const int player = ChoosePlayCharacter(game);
    // Unlock flags play no part: locked characters take part too.
    std::vector<int> pool;
    for (int n = 1; n <= kCharacterCount; ++n)
        if (n != player) pool.push_back(n);
    TournamentBracket b;
    std::vector<int>& entrants = b.stages[0];
    entrants.push_back(player);
    while (entrants.size() < 16) {
        const int at = game.engine.random.between(0, static_cast<int>(pool.size()) - 1);
        entrants.push_back(pool[at]);
        // Removing each pick prevents duplicates, and the next random range shrinks with the pool.
        pool.erase(pool.begin() + at);
    }
    // The list and the stage go out in the same save.
    box.store("Tournament1", join(entrants, ","));
    box.store("Tournament", 1.0);
    box.save();
    return b;
}

}  // namespace game
