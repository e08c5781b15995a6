// Scoring a point: the counts, what the pop-up and the cells show, the umpire's calls on channel 3
// and, when the point ends a match, the streaks.
#include "match/scoring.h"

#include <cmath>

#include "match/opponent.h"
#include "match/scoreboard.h"
#include "match/second_half.h"
#include "shell/games_to_win.h"
#include "shell/roster.h"

namespace match {

namespace {

// Umpire tables are indexed 1 for the player and 3 for the computer.
int callIndex(int side) { return side == 1 ? 1 : 3; }

// The fallback is static, so the returned reference stays valid after the call; an index outside
// the list yields that default sound instead of reading past the end.
const eng::Sound& member(const std::vector<eng::Sound>& list, int i) {
    static const eng::Sound none{};
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : none;
}

// One call on channel 3 after a delay; only scheduled while sound is on, and never stored, so a
// call made at the game's last point is still heard after EndGame.
void call(MatchState& s, double ms, const eng::Sound& snd) {
    if (!s.SoundOn) return;
    // The sound is captured by value, since it is played after this call has returned.
    s.after(ms, [&s, snd] { s.playEffect(snd, 3); });
}

double& games(MatchState& s, int side) { return side == 1 ? s.game.PlayerOne : s.game.PlayerTwo; }

// The side wins the game: counts, `Won` and the game or match call.
void winGame(MatchState& s, int side) {
    s.GameDecided = true;
    // The count goes up before MatchWonBy compares it: with a match length of 2, a side on 1 game
    // reaches 2 here and gets the match call.
    games(s, side) += 1;
    s.game.Won = side == 1;
    const auto& bank = s.game.sounds;
    const int i = callIndex(side);
    call(s, 500, MatchWonBy(s, side) ? member(bank.matchsound, i) : member(bank.gamepsound, i));
    ShowPopupImages(s, {});
    s.engine.trace.emit("match.game", {{"winner", side}, {"PlayerOne", s.game.PlayerOne},
                                       {"PlayerTwo", s.game.PlayerTwo}});
}

// True when winning this game would decide the match; with a match length of 1 that holds from the
// first point.
bool oneGameShort(MatchState& s, int side) { return games(s, side) == MatchLength(s) - 1; }

// Points keep rising here instead of falling back to 40: 3-3 is deuce, 4-3 advantage, 4-4 deuce
// again, and 6-4 wins by the two-point lead.
void scoreDeuce(MatchState& s) {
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
        call(s, 500, member(bank.matchpointsound, callIndex(leader)));
    } else {
        ShowPopupImages(s, {s.AdvantageImages[leader]});
        call(s, 500, member(bank.advantagesound, callIndex(leader)));
    }
}

void scoreBeforeDeuce(MatchState& s, int side) {
    const auto& bank = s.game.sounds;
    auto scoreImage = [](const std::array<std::shared_ptr<eng::Image>, 4>& imgs, int n) {
        return n >= 0 && n <= 3 ? imgs[n] : nullptr;
    };
    ShowPopupImages(s, {s.ScoreDash, scoreImage(s.PlayerScoreImages, s.Points[1]),
                        scoreImage(s.OppScoreImages, s.Points[2])});
    const int n = s.Points[side];
    // Four points win outright: at 3-3 ScorePoint switches to scoreDeuce, so the other side has at
    // most 2 here.
    if (n >= 4) {
        winGame(s, side);
    } else {
        ShowPointCells(s, side, n);
        if (n == 3 && oneGameShort(s, side)) ShowPopupImages(s, {s.MatchPointImages[side]});
    }
    // Holds a callIndex value. Both sides are checked, not just the scorer, so when 3-1 becomes
    // 3-2 the leader's match point is called again. Both cannot be at 3, as that is deuce.
    int matchPointCall = 0;
    if (s.Points[1] == 3 && oneGameShort(s, 1)) matchPointCall = 1;
    if (s.Points[2] == 3 && oneGameShort(s, 2)) matchPointCall = 3;
    // winGame has already scheduled its own call, so no score is announced on top of it.
    if (s.GameDecided) return;
    if (matchPointCall == 0) {
        const eng::Sound first = member(bank.scoresound, s.Points[1]);
        // Index 4 replaces the second number when the scores are level: 1-1 plays entries 1 and 4,
        // 2-1 plays 2 and 1.
        const eng::Sound second = member(bank.scoresound, s.Points[1] == s.Points[2] ? 4 : s.Points[2]);
        if (s.SoundOn)
            s.after(500, [&s, first, second] {
                s.playEffect(first, 3);
                s.after(800, [&s, second] { s.playEffect(second, 3); });
            });
    } else {
        call(s, 100, member(bank.matchpointsound, matchPointCall));
    }
}

}  // namespace

double MatchLength(const MatchState& s) { return game::GamesToWin(s.game.scores()); }

bool MatchWonBy(const MatchState& s, int side) {
    return (side == 1 ? s.game.PlayerOne : s.game.PlayerTwo) == MatchLength(s);
}

void UpdateStreaks(MatchState& s) {
    auto& box = s.scores();
    auto stored = [&](const char* key) {
        // A stored value that is not finite counts as 0, so it cannot carry over into the next
        // sum.
        const double v = eng::asNumber(box.retrieve(key));
        return std::isfinite(v) ? v : 0.0;
    };
    const std::string code = game::LanguageCode(s.Language);
    if (MatchWonBy(s, 1)) {
        // From 0, two wins store 1 and 2; a third at difficulty 2 shows the banner and starts
        // again from 0. `MoveDown` needs no reset, since those wins already cleared it.
        if (stored("MoveUp") == 2 && s.Difficulty == 2) {
            box.store("MoveUp", 0.0);
            ShowBanner(s, game::GetTranslation(code, "Wow"));
        } else {
            box.store("MoveUp", stored("MoveUp") + 1);
            box.store("MoveDown", 0.0);
        }
    } else if (MatchWonBy(s, 2)) {
        if (stored("MoveDown") == 2 && s.Difficulty == 3) {
            box.store("MoveDown", 0.0);
            ShowBanner(s, game::GetTranslation(code, "OhNo"));
        } else {
            box.store("MoveDown", stored("MoveDown") + 1);
            box.store("MoveUp", 0.0);
        }
    }
    box.save();
}

void ScorePoint(MatchState& s, int side) {
    if (side != 1 && side != 2) return;
    FlashHalf(s, side);
    ApplyLiveModStep(s, side == 1);
    // Set at 3-3 and not cleared here, so later points of the game stay with scoreDeuce. The
    // caller must have added the new point to `Points` first.
    if (s.Points[1] > 2 && s.Points[2] > 2) s.DeucePhase = true;
    if (s.DeucePhase) scoreDeuce(s);
    else scoreBeforeDeuce(s, side);
    SpinPopup(s);
    // Every point that ends a match counts for the streaks, also one won from advantage.
    if (s.GameDecided) UpdateStreaks(s);
    s.engine.trace.emit("match.point", {{"side", side}, {"player", s.Points[1]}, {"opponent", s.Points[2]},
                                        {"deuce", s.DeucePhase}, {"decided", s.GameDecided}});
}

}  // namespace match
