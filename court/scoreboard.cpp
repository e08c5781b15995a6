// The score on the court: half flashes, the pop-up in the middle of the screen and the digits along
// the left wall.
#include "court/scoreboard.h"

#include <algorithm>
#include <cmath>

namespace court {

namespace {

// The pop-up's images all lie at the group's centre and start hidden; ShowPopupImages chooses
// which of them are seen together.
std::shared_ptr<eng::Image> popupImage(ScoreDisplay& d, const std::string& file) {
    auto img = eng::newImage(d.ScorePopup.get(), "images/" + file, 0, 0, 300, 100);
    img->name = file;
    img->isVisible = false;
    return img;
}

// Draws from NumberSheet and NumberSequences, so both must be filled before the first call, as
// BuildScoreboard does. The quarter turn makes the digits read along the wall.
std::shared_ptr<eng::Sprite> digit(CourtContext& c, ScoreDisplay& d, const char* name, double x, double y,
                                   const std::string& seq) {
    auto sp = eng::newSprite(c.CourtGroup.get(), d.NumberSheet, d.NumberSequences);
    sp->name = name;
    sp->x = x;
    sp->y = y;
    sp->xScale = sp->yScale = 0.3;
    sp->rotation = -90;
    sp->setSequence(seq);
    sp->play();
    return sp;
}

void setCell(const std::shared_ptr<eng::Sprite>& sp, const std::string& seq) {
    sp->setSequence(seq);
    sp->play();
}

// A game count as one digit cell.
std::string gameDigit(double games) {
    // 2.7 gives 2 and 12 gives 9, since there is only one cell. NaN and infinity become 0 before
    // the cast to int, which is undefined for them.
    const double g = std::isfinite(games) ? std::clamp(std::floor(games), 0.0, 9.0) : 0.0;
    return std::to_string(static_cast<int>(g));
}

}  // namespace

void BuildHalfFlash(CourtContext& c, ScoreDisplay& d) {
    for (int i = 1; i <= 2; ++i) {
        // The centres lie 98.5 either side of 240. With a height of 195 the halves span 241 to 436
        // and 44 to 239, which leaves a gap of 2 at the middle.
        auto img = eng::newImage(c.CourtGroup.get(), "images/white.png", 160, i == 1 ? 338.5 : 141.5, 295, 195);
        img->name = i == 1 ? "HalfFlash1" : "HalfFlash2";
        img->alpha = 0;
        if (i == 2) img->rotation = 180;
        d.HalfFlash[i] = img;
    }
}

void BuildScorePopup(CourtContext& c, ScoreDisplay& d, const TopScoreImages& top) {
    d.ScorePopup = eng::newGroup(c.SceneGroup.get());
    d.ScorePopup->name = "ScorePopup";
    d.ScorePopup->x = 160;
    d.ScorePopup->y = 240;
    d.ScorePopup->alpha = 0;
    // The same alpha and scale that SpinPopup ends on, so the first spin starts like the later
    // ones.
    d.ScorePopup->xScale = d.ScorePopup->yScale = 0.01;
    d.ScoreDash = popupImage(d, "score-.png");
    d.AdvantageImages[1] = popupImage(d, "scorea.png");
    d.AdvantageImages[2] = popupImage(d, top.advantage);
    d.DeuceImage = popupImage(d, "scored.png");
    d.MatchPointImages[1] = popupImage(d, "scorem.png");
    d.MatchPointImages[2] = popupImage(d, top.matchPoint);
    for (int n = 0; n <= 3; ++n) {
        d.PlayerScoreImages[n] = popupImage(d, "score" + std::to_string(n) + ".png");
        d.OppScoreImages[n] = popupImage(d, top.points[n]);
    }
}

void BuildScoreboard(CourtContext& c, ScoreDisplay& d) {
    d.NumberSheet = {"images/numbersscore.png", 50, 50, 16};
    d.NumberSequences.clear();
    // Digit k sits in frame k + 1, so "0" is frame 1 and "9" is frame 10. The names are what
    // setCell and digit select by.
    for (int k = 0; k <= 9; ++k) d.NumberSequences.push_back({std::to_string(k), {k + 1}, 1000, 0});
    d.NumberSequences.push_back({"-", {11}, 1000, 0});
    d.NumberSequences.push_back({":", {12}, 1000, 0});
    d.NumberSequences.push_back({"a", {13}, 1000, 0});
    d.NumberSequences.push_back({"nil", {16}, 1000, 0});

    d.Scoreboard = eng::newImage(c.CourtGroup.get(), "images/scoreboard.png", 160, 240, 650, 250);
    d.Scoreboard->name = "Scoreboard";
    // Slot 1 is the inner cell, 10 from the middle at 240, and slot 2 the outer one, 20 from it.
    // The game counts lie 42 away on either side.
    d.PlayerPointDigits[1] = digit(c, d, "PlayerPointDigits1", -31, 250, "0");
    d.OppPointDigits[1] = digit(c, d, "OppPointDigits1", -31, 230, "0");
    d.PlayerPointDigits[2] = digit(c, d, "PlayerPointDigits2", -31, 260, "0");
    d.OppPointDigits[2] = digit(c, d, "OppPointDigits2", -31, 220, "0");
    d.ScoreSeparator = digit(c, d, "ScoreSeparator", -28, 240, "nil");
    d.GameDigits[1] = digit(c, d, "GameDigits1", -31, 282, gameDigit(c.game.PlayerOne));
    d.GameDigits[2] = digit(c, d, "GameDigits2", -31, 240, "nil");
    d.GameDigits[3] = digit(c, d, "GameDigits3", -31, 198, gameDigit(c.game.PlayerTwo));
    for (int i = 1; i <= 3; ++i) d.GameDigits[i]->effect.hue = 20;
}

void ShowPointCells(ScoreDisplay& d, int side, int score) {
    // The player's cells read outer then inner, the computer's inner then outer: both from the bottom.
    // Against the computer the player's advantage reads "nil" "a"; a second player's reads "a" "nil",
    // like player 2's.
    static const char* const kCells[4][2] = {{"0", "0"}, {"1", "5"}, {"3", "0"}, {"4", "0"}};
    std::string first, second;
    // Tested before the clamp below, which would turn the advantage's -1 into a score of 0.
    if (score == kAdvantageCells) {
        const bool mirrored = side == 1 && !d.TopIsPlayer;
        first = mirrored ? "nil" : "a";
        second = mirrored ? "a" : "nil";
    } else {
        const int k = std::clamp(score, 0, 3);
        first = kCells[k][0];
        second = kCells[k][1];
    }
    // For 15 the player's outer cell at 260 gets "1" and the inner at 250 gets "5"; on the other
    // side the inner at 230 gets "1" and the outer at 220 gets "5".
    if (side == 1) {
        setCell(d.PlayerPointDigits[2], first);
        setCell(d.PlayerPointDigits[1], second);
    } else {
        setCell(d.OppPointDigits[1], first);
        setCell(d.OppPointDigits[2], second);
    }
}

void ShowPopupImages(ScoreDisplay& d, std::initializer_list<std::shared_ptr<eng::Image>> images) {
    // Hiding every child first clears whatever the last spin showed. Null entries in the list are
    // skipped.
    for (const auto& c : d.ScorePopup->children()) c->isVisible = false;
    for (const auto& img : images)
        if (img) img->isVisible = true;
}

void SpinPopup(CourtContext& c, ScoreDisplay& d) {
    eng::TweenParams in;
    in.delay = 500;
    in.time = 500;
    in.alpha = 1;
    in.xScale = in.yScale = 1;
    // The target is an absolute angle, so it builds on the current one: 0 goes to 720, the next
    // spin to 1440. A fixed 720 would turn only the first time.
    in.rotation = d.ScorePopup->rotation + 720;
    c.storeTransition(c.tween(d.ScorePopup, in));
    eng::TweenParams out;
    // The pop-up is fully in at 1000 ms, stays for 500 ms and is gone at 1750 ms. Both tweens
    // count from this call, so the images should be chosen before it.
    out.delay = 1500;
    out.time = 250;
    out.alpha = 0;
    out.xScale = out.yScale = 0.01;
    c.storeTransition(c.tween(d.ScorePopup, out));
}

void FlashHalf(CourtContext& c, ScoreDisplay& d, int side) {
    // The side is used as an index unchecked and must lie within 0 to 2; slot 0 is left empty by
    // BuildHalfFlash and returns below.
    const auto& half = d.HalfFlash[side];
    if (!half) return;
    eng::TweenParams on;
    on.delay = 200;
    on.time = 50;
    on.alpha = 0.5;
    c.tween(half, on);
    eng::TweenParams off;
    // The half reaches 0.5 at 250 ms, holds until 300 ms and has faded by 1000 ms.
    off.delay = 300;
    off.time = 700;
    off.alpha = 0;
    c.tween(half, off);
}

}  // namespace court
