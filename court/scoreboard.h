#pragma once
// What the players see of the score: the half flashes, the score pop-up and the side scoreboard.
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "court/court_context.h"
#include "engine/engine.h"

namespace court {

// What shows the score: the half flashes, the pop-up's images and the scoreboard's digits.
struct ScoreDisplay {
    std::array<std::shared_ptr<eng::Image>, 3> HalfFlash;
    std::shared_ptr<eng::Group> ScorePopup;
    std::shared_ptr<eng::Image> ScoreDash, DeuceImage;
    std::array<std::shared_ptr<eng::Image>, 3> AdvantageImages, MatchPointImages;  // [1] bottom, [2] top
    std::array<std::shared_ptr<eng::Image>, 4> PlayerScoreImages, OppScoreImages;  // [0..3]: 0, 15, 30, 40
    eng::ImageSheet NumberSheet;
    std::vector<eng::Sequence> NumberSequences;
    std::shared_ptr<eng::Image> Scoreboard;
    std::array<std::shared_ptr<eng::Sprite>, 3> PlayerPointDigits, OppPointDigits;
    std::array<std::shared_ptr<eng::Sprite>, 4> GameDigits;
    std::shared_ptr<eng::Sprite> ScoreSeparator;
    // The top side is a second player: both sides' advantage reads alike on the scoreboard, the
    // umpire speaks the second player's calls for it, and the count leaves `Won`, which only the
    // single-player results screen reads, alone.
    bool TopIsPlayer = false;
};

// The pop-up's images of the top side, which differ between a computer and a second player.
struct TopScoreImages {
    const char* advantage;
    const char* matchPoint;
    const char* points[4];  // 0, 15, 30, 40
};

// Build: the half flashes with the court shapes; the pop-up into SceneGroup; the scoreboard digits
// along the left wall.
void BuildHalfFlash(CourtContext& c, ScoreDisplay& d);
void BuildScorePopup(CourtContext& c, ScoreDisplay& d, const TopScoreImages& top);
void BuildScoreboard(CourtContext& c, ScoreDisplay& d);

// A side's point cells: 0..3 for 0, 15, 30, 40, or the advantage.
inline constexpr int kAdvantageCells = -1;
void ShowPointCells(ScoreDisplay& d, int side, int score);

// The pop-up's images for the next spin: none of them shown, then the ones given.
void ShowPopupImages(ScoreDisplay& d, std::initializer_list<std::shared_ptr<eng::Image>> images);

// The pop-up spins in and out, stored with the scene's transitions.
void SpinPopup(CourtContext& c, ScoreDisplay& d);

// The half of the side that won the point lights up.
void FlashHalf(CourtContext& c, ScoreDisplay& d, int side);

}  // namespace court
