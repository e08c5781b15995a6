/*
 * Backs the mixing surface with a zeroed sample buffer that take() moves out, so no add() may
 * follow it.
 */
#include "tools/audio/canvas.h"

#include <algorithm>

namespace audiogen {

Canvas::Canvas(int rate, int channels, double seconds, bool wrap)
    : rate_(rate), channels_(channels), frames_(std::max<std::size_t>(1, std::size_t(seconds * rate + 0.5))), wrap_(wrap),
      data_(frames_ * channels, 0.0f) {}

void Canvas::grow(std::size_t frames) {
    // Growing by at least half spares reallocations: 100 frames asked for 101 become 150, the rest
    // silent.
    frames_ = std::max(frames, frames_ + frames_ / 2);
    data_.resize(frames_ * channels_, 0.0f);
}

Pcm Canvas::take() {
    Pcm p;
    p.rate = rate_;
    p.channels = channels_;
    p.samples = std::move(data_);
    data_.clear();
    return p;
}

}  // namespace audiogen
