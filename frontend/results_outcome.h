#pragma once
// What the game just played means on the results screen: whether the match goes on or how it
// ended, and the coins it earns. Pure rules, so the screen and its tests share them.
#include <string>

namespace frontend {

struct ResultsOutcome {
    bool over = false;        // one side has won the match
    bool won = false;         // the player has won it
    bool champion = false;    // ... and with it a tournament final
    bool lost = false;        // the computer has won it
    bool knockedOut = false;  // ... in the arcade or a tournament
};

// gamesToWin is the match length as the match scene counts it; tournament is the stored stage
// (absent counts as 0).
ResultsOutcome ClassifyOutcome(double playerOne, double playerTwo, int gamesToWin, const std::string& gameType,
                               double tournament);

// The tally before the difficulty multiplier: 10 for a won game, the points scored, and the match
// bonus (200 for a champion, 10 per game to win for any other won match).
int CoinTally(bool wonGame, int gameScore, const ResultsOutcome& outcome, int gamesToWin);

// The stored difficulty less one: 2 keeps the tally, 3 doubles it and 1 pays nothing.
int DifficultyMultiplier(int difficulty);

// The count-up's spacing: 50 ms a coin, 10 ms above 150 coins.
double CountUpDelayMs(int award);

}  // namespace frontend
