/*
 * Computes the result of a match and its coins from the passed values alone, without state or
 * store access; the classification comes first, because the match bonus depends on it.
 */
#include "frontend/results_outcome.h"

#include <cmath>

namespace frontend {

ResultsOutcome ClassifyOutcome(double playerOne, double playerTwo, int gamesToWin, const std::string& gameType,
                               double tournament) {
    ResultsOutcome o;
    o.won = playerOne == gamesToWin;
    o.lost = !o.won && playerTwo == gamesToWin;
    o.over = o.won || o.lost;
    // A tournament won at stored stage 4 is an ordinary match win; at 5 it makes a champion.
    o.champion = o.won && gameType == "Tournament" && tournament > 4;
    o.knockedOut = o.lost && (gameType == "Tournament" || gameType == "Arcade");
    return o;
}

int CoinTally(bool wonGame, int gameScore, const ResultsOutcome& outcome, int gamesToWin) {
    int tally = (wonGame ? 10 : 0) + gameScore;
    // A won game with 12 points that wins a match to 2 gives 10 + 12 + 20 = 42; for a champion,
    // 222.
    if (outcome.champion)
        tally += 200;
    else if (outcome.won)
        tally += gamesToWin * 10;
    return tally;
}

int DifficultyMultiplier(double difficulty) { return difficulty == 3 ? 2 : 1; }

int PointsScored(double stored) {
    // A game is rarely longer than a few dozen points; anything beyond is a damaged store.
    if (!std::isfinite(stored) || stored < 0 || stored > 999 || stored != std::floor(stored)) return 0;
    return static_cast<int>(stored);
}

double CountUpDelayMs(int award) { return award > 150 ? 10 : 50; }

}  // namespace frontend
