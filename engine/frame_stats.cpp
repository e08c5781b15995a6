/*
 * Accumulates frame counts, drawing times and the intervals between frames, and turns them into
 * one text line per window of at least a second, after which a new window begins.
 */
#include "engine/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

void FrameStats::frame(double atMs, double drawMs, bool redrawn) {
    if (start_ < 0) start_ = atMs;
    if (last_ >= 0) intervals_.push_back(atMs - last_);
    last_ = atMs;
    ++frames_;
    if (redrawn) {
        ++redrawn_;
        drawMs_ += drawMs;
    }
}

std::string FrameStats::take(double nowMs) {
    if (start_ < 0 || nowMs - start_ < 1000) return {};
    double p95 = 0;
    if (!intervals_.empty()) {
        // Nearest rank, counted from zero: 10 intervals give ceil(9.5) - 1 = index 9, the longest.
        const size_t k = std::min(intervals_.size() - 1, size_t(std::ceil(0.95 * double(intervals_.size()))) - 1);
        std::nth_element(intervals_.begin(), intervals_.begin() + long(k), intervals_.end());
        p95 = intervals_[k];
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "frame stats: %.1f fps, p95 interval %.1f ms, draw %.2f ms, %d of %d redrawn",
                  frames_ * 1000.0 / (nowMs - start_), p95, redrawn_ ? drawMs_ / redrawn_ : 0.0, redrawn_, frames_);
    // last_ is kept, so the interval spanning two windows counts in the next one.
    start_ = nowMs;
    intervals_.clear();
    drawMs_ = 0;
    frames_ = redrawn_ = 0;
    return buf;
}

}  // namespace eng
