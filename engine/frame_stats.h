#pragma once
// Opt-in measuring of the window's frames: how many a second, how evenly they come (the 95th
// percentile of the interval between them) and how long drawing takes, as one line a second.
#include <string>
#include <vector>

namespace eng {

class FrameStats {
public:
    // A frame shown at `atMs` (any steady clock, in ms) that spent drawMs drawing; redrawn is false
    // when it looked like the one before and nothing was drawn.
    void frame(double atMs, double drawMs, bool redrawn);
    // The line for the last second once a second has passed since the first frame counted, then
    // starts a new second; empty otherwise.
    std::string take(double nowMs);

private:
    double start_ = -1, last_ = -1;
    std::vector<double> intervals_;
    double drawMs_ = 0;
    int frames_ = 0, redrawn_ = 0;
};

}  // namespace eng
