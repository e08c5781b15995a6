#include "shell/games_to_win.h"

namespace game {

int GamesToWin(const eng::Box& scores) {
    const double r = eng::asNumber(scores.retrieve("Roundtime"));
    return r == 1 || r == 2 || r == 3 ? static_cast<int>(r) : 2;
}

}  // namespace game
