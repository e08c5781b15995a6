#pragma once
// The state of one two-player game: the shared court with a steered side at each end, the finger
// each side owns, and the start screen of a match's first game.
#include <array>
#include <memory>
#include <vector>

#include "court/court_state.h"

namespace versus {

struct VersusState : court::CourtState {
    using court::CourtState::CourtState;

    // Player 2 steers the top side (its look with it).
    court::Side Top;
    eng::Handle touchListener2;

    // The touch id that steers each side ([1] bottom, [2] top); 0 while none does. A finger belongs
    // to the half it came down on until it lifts, wherever it goes meanwhile.
    std::array<int, 3> SteeringTouch{0, 0, 0};
    // The steering finger came down while play was off and has not begun its drag yet.
    std::array<bool, 3> SteeringUnstarted{false, false, false};

    // Start screen (first game of a match): the button and the two hints.
    std::shared_ptr<eng::Image> StartButton;
    std::shared_ptr<eng::EmbossedText> HintTop, HintBottom;
    bool tapped = false;
    std::vector<eng::Handle> startListeners;
    std::array<eng::Handle, 3> characterListeners;  // [1] the bottom sprite, [2] the top one
};

}  // namespace versus
