#pragma once
// A mixing surface for instruments: mono or stereo, and either growing or wrapping round (for loops,
// where a note's tail that runs past the end sounds again at the start, so the loop has no seam).
#include <cstddef>
#include <vector>

#include "tools/audio/pcm.h"

namespace audiogen {

class Canvas {
public:
    Canvas(int rate, int channels, double seconds, bool wrap);
    int rate() const { return rate_; }
    // Adds `v` at `frame`; pan -1 left .. +1 right (ignored in mono).
    void add(long frame, float v, float pan = 0.0f) {
        if (wrap_) {
            frame %= long(frames_);
            if (frame < 0) frame += long(frames_);
        } else if (frame < 0) {
            return;
        } else if (std::size_t(frame) >= frames_) {
            grow(std::size_t(frame) + 1);
        }
        if (channels_ == 1) {
            data_[std::size_t(frame)] += v;
        } else {
            data_[std::size_t(frame) * 2] += v * (pan <= 0 ? 1.0f : 1.0f - pan);
            data_[std::size_t(frame) * 2 + 1] += v * (pan >= 0 ? 1.0f : 1.0f + pan);
        }
    }
    long frameAt(double seconds) const { return long(seconds * rate_ + 0.5); }
    Pcm take();

private:
    void grow(std::size_t frames);
    int rate_, channels_;
    std::size_t frames_;
    bool wrap_;
    std::vector<float> data_;
};

}  // namespace audiogen
