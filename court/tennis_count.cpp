// Scoring a point: the counts, what the pop-up and the cells show and the umpire's calls on channel 3.
#include "court/tennis_count.h"

#include "court/court_state.h"
#include "court/scoreboard.h"
#include "shell/games_to_win.h"
#include "shell/voices.h"

namespace court {

namespace {

// Umpire tables are indexed 1 for the bottom side; the top side's set is the scene's.
int callIndex(const CourtState& s, int side) { return side == 1 ? 1 : s.TopCallSet; }

// One call on channel 3 after a delay; only scheduled while sound is on, and never stored, so a
// call made at the game's last point is still heard after EndGame.
void call(CourtState& s, double ms, const eng::Sound& snd) {
    if (!s.SoundOn) return;
    s.after(ms, [&s, snd] { s.playEffect(snd, 3); });
}

double& games(CourtState& s, int side) { return side == 1 ? s.game.PlayerOne : s.game.PlayerTwo; }

// The side wins the game: counts, `Won` (against the computer) and the game or match call.
void winGame(CourtState& s, int side) {
    s.GameDecided = true;
    games(s, side) += 1;
    if (!s.TopIsPlayer) s.game.Won = side == 1;
    const auto& bank = s.game.sounds;
    const int i = callIndex(s, side);
    call(s, 500, MatchWonBy(s, side) ? game::ListMember(bank.matchsound, i) : game::ListMember(bank.gamepsound, i));
    ShowPopupImages(s, {});
    s.engine.trace.emit("match.game", {{"winner", side}, {"PlayerOne", s.game.PlayerOne},
                                       {"PlayerTwo", s.game.PlayerTwo}});
}

bool oneGameShort(CourtState& s, int side) { return games(s, side) == MatchLength(s) - 1; }

void scoreDeuce(CourtState& s) {
    const auto& bank = s.game.sounds;
    const int p = s.Points[1], o = s.Points[2];
    if (p >= o + 2) return winGame(s, 1);
    if (o >= p + 2) return winGame(s, 2);
    if (p == o) {
        ShowPointCells(s, 1, 3);
        ShowPointCells(s, 2, 3);
        ShowPopupImages(s, {s.DeuceImage});
        call(s, 500, bank.ducesound);
        return;
    }
    const int leader = p > o ? 1 : 2, other = 3 - leader;
    ShowPointCells(s, leader, kAdvantageCells);
    ShowPointCells(s, other, 3);
    if (oneGameShort(s, leader)) {
        ShowPopupImages(s, {s.MatchPointImages[leader]});
        call(s, 500, game::ListMember(bank.matchpointsound, callIndex(s, leader)));
    } else {
        ShowPopupImages(s, {s.AdvantageImages[leader]});
        call(s, 500, game::ListMember(bank.advantagesound, callIndex(s, leader)));
    }
}

void scoreBeforeDeuce(CourtState& s, int side) {
    const auto& bank = s.game.sounds;
    auto scoreImage = [](const std::array<std::shared_ptr<eng::Image>, 4>& imgs, int n) {
        return n >= 0 && n <= 3 ? imgs[n] : nullptr;
    };
    ShowPopupImages(s, {s.ScoreDash, scoreImage(s.PlayerScoreImages, s.Points[1]),
                        scoreImage(s.OppScoreImages, s.Points[2])});
    const int n = s.Points[side];
    if (n >= 4) {
        winGame(s, side);
    } else {
        ShowPointCells(s, side, n);
        if (n == 3 && oneGameShort(s, side)) ShowPopupImages(s, {s.MatchPointImages[side]});
    }
    int matchPointCall = 0;
    if (s.Points[1] == 3 && oneGameShort(s, 1)) matchPointCall = 1;
    if (s.Points[2] == 3 && oneGameShort(s, 2)) matchPointCall = callIndex(s, 2);
    if (s.GameDecided) return;
    if (matchPointCall == 0) {
        const eng::Sound first = game::ListMember(bank.scoresound, s.Points[1]);
        const eng::Sound second = game::ListMember(bank.scoresound, s.Points[1] == s.Points[2] ? 4 : s.Points[2]);
        if (s.SoundOn)
            s.after(500, [&s, first, second] {
                s.playEffect(first, 3);
                s.after(800, [&s, second] { s.playEffect(second, 3); });
            });
    } else {
        call(s, 100, game::ListMember(bank.matchpointsound, matchPointCall));
    }
}

}  // namespace

double MatchLength(const CourtContext& c) { return game::GamesToWin(c.game.scores()); }

bool MatchWonBy(const CourtContext& c, int side) {
    return (side == 1 ? c.game.PlayerOne : c.game.PlayerTwo) == MatchLength(c);
}

void ScorePoint(CourtState& s, int side) {
    if (side != 1 && side != 2) return;
    FlashHalf(s, s, side);
    if (s.Points[1] > 2 && s.Points[2] > 2) s.DeucePhase = true;
    if (s.DeucePhase) scoreDeuce(s);
    else scoreBeforeDeuce(s, side);
    SpinPopup(s, s);
}

}  // namespace court
