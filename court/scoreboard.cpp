// The score on the court: half flashes, the pop-up in the middle of the screen and the digits along
// the left wall.
#include "court/scoreboard.h"

#include <algorithm>
#include <cmath>

#include "court/court_state.h"

namespace court {

namespace {

std::shared_ptr<eng::Image> popupImage(CourtState& s, const std::string& file) {
    auto img = eng::newImage(s.ScorePopup.get(), "images/" + file, 0, 0, 300, 100);
    img->name = file;
    img->isVisible = false;
    return img;
}

std::shared_ptr<eng::Sprite> digit(CourtState& s, const char* name, double x, double y, const std::string& seq) {
    auto sp = eng::newSprite(s.CourtGroup.get(), s.NumberSheet, s.NumberSequences);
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
    const double g = std::isfinite(games) ? std::clamp(std::floor(games), 0.0, 9.0) : 0.0;
    return std::to_string(static_cast<int>(g));
}

}  // namespace

void BuildHalfFlash(CourtState& s) {
    for (int i = 1; i <= 2; ++i) {
        auto img = eng::newImage(s.CourtGroup.get(), "images/white.png", 160, i == 1 ? 338.5 : 141.5, 295, 195);
        img->name = i == 1 ? "HalfFlash1" : "HalfFlash2";
        img->alpha = 0;
        if (i == 2) img->rotation = 180;
        s.HalfFlash[i] = img;
    }
}

void BuildScorePopup(CourtState& s, const TopScoreImages& top) {
    s.ScorePopup = eng::newGroup(s.SceneGroup.get());
    s.ScorePopup->name = "ScorePopup";
    s.ScorePopup->x = 160;
    s.ScorePopup->y = 240;
    s.ScorePopup->alpha = 0;
    s.ScorePopup->xScale = s.ScorePopup->yScale = 0.01;
    s.ScoreDash = popupImage(s, "score-.png");
    s.AdvantageImages[1] = popupImage(s, "scorea.png");
    s.AdvantageImages[2] = popupImage(s, top.advantage);
    s.DeuceImage = popupImage(s, "scored.png");
    s.MatchPointImages[1] = popupImage(s, "scorem.png");
    s.MatchPointImages[2] = popupImage(s, top.matchPoint);
    for (int n = 0; n <= 3; ++n) {
        s.PlayerScoreImages[n] = popupImage(s, "score" + std::to_string(n) + ".png");
        s.OppScoreImages[n] = popupImage(s, top.points[n]);
    }
}

void BuildScoreboard(CourtState& s) {
    s.NumberSheet = {"images/numbersscore.png", 50, 50, 16};
    s.NumberSequences.clear();
    for (int d = 0; d <= 9; ++d) s.NumberSequences.push_back({std::to_string(d), {d + 1}, 1000, 0});
    s.NumberSequences.push_back({"-", {11}, 1000, 0});
    s.NumberSequences.push_back({":", {12}, 1000, 0});
    s.NumberSequences.push_back({"a", {13}, 1000, 0});
    s.NumberSequences.push_back({"nil", {16}, 1000, 0});

    s.Scoreboard = eng::newImage(s.CourtGroup.get(), "images/scoreboard.png", 160, 240, 650, 250);
    s.Scoreboard->name = "Scoreboard";
    s.PlayerPointDigits[1] = digit(s, "PlayerPointDigits1", -31, 250, "0");
    s.OppPointDigits[1] = digit(s, "OppPointDigits1", -31, 230, "0");
    s.PlayerPointDigits[2] = digit(s, "PlayerPointDigits2", -31, 260, "0");
    s.OppPointDigits[2] = digit(s, "OppPointDigits2", -31, 220, "0");
    s.ScoreSeparator = digit(s, "ScoreSeparator", -28, 240, "nil");
    s.GameDigits[1] = digit(s, "GameDigits1", -31, 282, gameDigit(s.game.PlayerOne));
    s.GameDigits[2] = digit(s, "GameDigits2", -31, 240, "nil");
    s.GameDigits[3] = digit(s, "GameDigits3", -31, 198, gameDigit(s.game.PlayerTwo));
    for (int i = 1; i <= 3; ++i) s.GameDigits[i]->effect.hue = 20;
}

void ShowPointCells(CourtState& s, int side, int score) {
    // The player's cells read outer then inner, the computer's inner then outer: both from the bottom.
    // Against the computer the player's advantage reads "nil" "a"; a second player's reads "a" "nil",
    // like player 2's.
    static const char* const kCells[4][2] = {{"0", "0"}, {"1", "5"}, {"3", "0"}, {"4", "0"}};
    std::string first, second;
    if (score == kAdvantageCells) {
        const bool mirrored = side == 1 && !s.TopIsPlayer;
        first = mirrored ? "nil" : "a";
        second = mirrored ? "a" : "nil";
    } else {
        const int k = std::clamp(score, 0, 3);
        first = kCells[k][0];
        second = kCells[k][1];
    }
    if (side == 1) {
        setCell(s.PlayerPointDigits[2], first);
        setCell(s.PlayerPointDigits[1], second);
    } else {
        setCell(s.OppPointDigits[1], first);
        setCell(s.OppPointDigits[2], second);
    }
}

void ShowPopupImages(CourtState& s, std::initializer_list<std::shared_ptr<eng::Image>> images) {
    for (const auto& c : s.ScorePopup->children()) c->isVisible = false;
    for (const auto& img : images)
        if (img) img->isVisible = true;
}

void SpinPopup(CourtState& s) {
    eng::TweenParams in;
    in.delay = 500;
    in.time = 500;
    in.alpha = 1;
    in.xScale = in.yScale = 1;
    in.rotation = s.ScorePopup->rotation + 720;
    s.storeTransition(s.tween(s.ScorePopup, in));
    eng::TweenParams out;
    out.delay = 1500;
    out.time = 250;
    out.alpha = 0;
    out.xScale = out.yScale = 0.01;
    s.storeTransition(s.tween(s.ScorePopup, out));
}

void FlashHalf(CourtState& s, int side) {
    const auto& half = s.HalfFlash[side];
    if (!half) return;
    eng::TweenParams on;
    on.delay = 200;
    on.time = 50;
    on.alpha = 0.5;
    s.tween(half, on);
    eng::TweenParams off;
    off.delay = 300;
    off.time = 700;
    off.alpha = 0;
    s.tween(half, off);
}

}  // namespace court
