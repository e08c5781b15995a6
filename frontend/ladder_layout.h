#pragma once
// Where the arcade screen puts the six ladder entries for a level: the current opponent faces the
// player, the other five wait in the bottom row in index order, the beaten ones dimmed.
#include <array>

namespace frontend {

inline constexpr int kLadderSize = 6;  // five opponents, then the boss
inline constexpr int kLadderComplete = 7;

struct LadderPlace {
    double x = 0, faceY = 0, textY = 0;
    double alpha = 1;
    bool visible = true;
    bool facesPlayer = false;  // shows the name and grows; the others show a level label
};

// Entry k (1..6) at index k - 1, for a level 1..6 or the completion (7).
std::array<LadderPlace, kLadderSize> LadderPlaces(int level);

}  // namespace frontend
