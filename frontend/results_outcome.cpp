/*
 * Turns the final scores into outcome flags, then the flags and points into coins, without reading
 * storage or keeping state.
 */
#include "frontend/results_outcome.h"

namespace frontend {

ResultsOutcome ClassifyOutcome(double playerOne, double playerTwo, int gamesToWin, const std::string& gameType,
                               double tournament) {
    ResultsOutcome o;
    o.won = playerOne == gamesToWin;
    o.lost = !o.won && playerTwo == gamesToWin;
    o.over = o.won || o.lost;
    o.champion = o.won && gameType == "Tournament" && tournament > 4;
    o.knockedOut = o.lost && (gameType == "Tournament" || gameType == "Arcade");
    return o;
}

int CoinTally(bool wonGame, int gameScore, const ResultsOutcome& outcome, int gamesToWin) {
    int tally = (wonGame ? 10 : 0) + gameScore;
    // The bonuses exclude each other: a champion with a won game and 7 points gets 10 + 7 + 200 =
    // 217.
    if (outcome.champion)
        tally += 200;
    else if (outcome.won)
        tally += gamesToWin * 10;
    return tally;
}

int DifficultyMultiplier(int difficulty) { return difficulty - 1; }

double CountUpDelayMs(int award) { return award > 150 ? 10 : 50; }

}  // namespace frontend
