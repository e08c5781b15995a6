#pragma once
// What the players see of the score: the half flashes, the score pop-up and the side scoreboard.
#include <initializer_list>
#include <string>

#include "engine/engine.h"

namespace court {

struct CourtState;

// The pop-up's images of the top side, which differ between a computer and a second player.
struct TopScoreImages {
    const char* advantage;
    const char* matchPoint;
    const char* points[4];  // 0, 15, 30, 40
};

// Build: the half flashes with the court shapes; the pop-up into SceneGroup; the scoreboard digits
// along the left wall.
void BuildHalfFlash(CourtState& s);
void BuildScorePopup(CourtState& s, const TopScoreImages& top);
void BuildScoreboard(CourtState& s);

// A side's point cells: 0..3 for 0, 15, 30, 40, or the advantage.
inline constexpr int kAdvantageCells = -1;
void ShowPointCells(CourtState& s, int side, int score);

// The pop-up's images for the next spin: none of them shown, then the ones given.
void ShowPopupImages(CourtState& s, std::initializer_list<std::shared_ptr<eng::Image>> images);

// The pop-up spins in and out, stored with the scene's transitions.
void SpinPopup(CourtState& s);

// The half of the side that won the point lights up.
void FlashHalf(CourtState& s, int side);

}  // namespace court
