// Scoring a point: the counts, what the pop-up and the cells show and the umpire's calls on channel 3.
#include "court/tennis_count.h"

#include "court/scoreboard.h"
#include "shell/games_to_win.h"
#include "shell/voices.h"

namespace court {

namespace {

// Umpire tables are indexed 1 for the bottom side; the top side's set is 3 for the computer, 2 for a
// second player.
int callIndex(const ScoreDisplay& d, int side) { return side == 1 ? 1 : d.TopIsPlayer ? 2 : 3; }

// One call on channel 3 after a delay; only scheduled while sound is on, and never stored, so a
// call made at the game's last point is still heard after EndGame.
void call(CourtContext& c, double ms, const eng::Sound& snd) {
    if (!c.SoundOn) return;
    c.after(ms, [&c, snd] { c.playEffect(snd, 3); });
}

double& games(CourtContext& c, int side) { return side == 1 ? c.game.PlayerOne : c.game.PlayerTwo; }

// The side wins the game: counts, `Won` (against the computer) and the game or match call.
void winGame(CourtContext& c, ScoreDisplay& d, TennisCount& n, int side) {
    n.GameDecided = true;
    games(c, side) += 1;
    if (!d.TopIsPlayer) c.game.Won = side == 1;
    const auto& bank = c.game.sounds;
    const int i = callIndex(d, side);
    call(c, 500, MatchWonBy(c, side) ? game::ListMember(bank.matchsound, i) : game::ListMember(bank.gamepsound, i));
    ShowPopupImages(d, {});
    c.engine.trace.emit("match.game", {{"winner", side}, {"PlayerOne", c.game.PlayerOne},
                                       {"PlayerTwo", c.game.PlayerTwo}});
}

bool oneGameShort(CourtContext& c, int side) { return games(c, side) == MatchLength(c) - 1; }

void scoreDeuce(CourtContext& c, ScoreDisplay& d, TennisCount& n) {
    const auto& bank = c.game.sounds;
    const int p = n.Points[1], o = n.Points[2];
    if (p >= o + 2) return winGame(c, d, n, 1);
    if (o >= p + 2) return winGame(c, d, n, 2);
    if (p == o) {
        ShowPointCells(d, 1, 3);
        ShowPointCells(d, 2, 3);
        ShowPopupImages(d, {d.DeuceImage});
        call(c, 500, bank.ducesound);
        return;
    }
    const int leader = p > o ? 1 : 2, other = 3 - leader;
    ShowPointCells(d, leader, kAdvantageCells);
    ShowPointCells(d, other, 3);
    if (oneGameShort(c, leader)) {
        ShowPopupImages(d, {d.MatchPointImages[leader]});
        call(c, 500, game::ListMember(bank.matchpointsound, callIndex(d, leader)));
    } else {
        ShowPopupImages(d, {d.AdvantageImages[leader]});
        call(c, 500, game::ListMember(bank.advantagesound, callIndex(d, leader)));
    }
}

void scoreBeforeDeuce(CourtContext& c, ScoreDisplay& d, TennisCount& n, int side) {
    const auto& bank = c.game.sounds;
    auto scoreImage = [](const std::array<std::shared_ptr<eng::Image>, 4>& imgs, int n) {
        return n >= 0 && n <= 3 ? imgs[n] : nullptr;
    };
    ShowPopupImages(d, {d.ScoreDash, scoreImage(d.PlayerScoreImages, n.Points[1]),
                        scoreImage(d.OppScoreImages, n.Points[2])});
    const int won = n.Points[side];
    if (won >= 4) {
        winGame(c, d, n, side);
    } else {
        ShowPointCells(d, side, won);
        if (won == 3 && oneGameShort(c, side)) ShowPopupImages(d, {d.MatchPointImages[side]});
    }
    int matchPointCall = 0;
    if (n.Points[1] == 3 && oneGameShort(c, 1)) matchPointCall = 1;
    if (n.Points[2] == 3 && oneGameShort(c, 2)) matchPointCall = callIndex(d, 2);
    if (n.GameDecided) return;
    if (matchPointCall == 0) {
        const eng::Sound first = game::ListMember(bank.scoresound, n.Points[1]);
        const eng::Sound second = game::ListMember(bank.scoresound, n.Points[1] == n.Points[2] ? 4 : n.Points[2]);
        if (c.SoundOn)
            c.after(500, [&c, first, second] {
                c.playEffect(first, 3);
                c.after(800, [&c, second] { c.playEffect(second, 3); });
            });
    } else {
        call(c, 100, game::ListMember(bank.matchpointsound, matchPointCall));
    }
}

}  // namespace

double MatchLength(const CourtContext& c) { return game::GamesToWin(c.game.scores()); }

bool MatchWonBy(const CourtContext& c, int side) {
    return (side == 1 ? c.game.PlayerOne : c.game.PlayerTwo) == MatchLength(c);
}

void ScorePoint(CourtContext& c, ScoreDisplay& d, TennisCount& n, int side) {
    if (side != 1 && side != 2) return;
    FlashHalf(c, d, side);
    if (n.Points[1] > 2 && n.Points[2] > 2) n.DeucePhase = true;
    if (n.DeucePhase) scoreDeuce(c, d, n);
    else scoreBeforeDeuce(c, d, n, side);
    SpinPopup(c, d);
}

}  // namespace court
