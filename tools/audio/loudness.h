#pragma once
// Integrated loudness as people hear it, in LUFS: the ITU-R BS.1770-4 meter (the measure of EBU R128).
// K-weighting (a high shelf for the head, a high pass for the ear's bass loss), mean square over
// 400 ms blocks every 100 ms, blocks under -70 LUFS and then those more than 10 LU under the gated
// mean dropped. A mono file is measured as the game plays it, on both speakers.
// Plain C++ over float samples so the generator and the tests share one meter.
#include <cstddef>

namespace audiogen {

// Interleaved samples in [-1, 1]. A clip shorter than one block is measured as one block of its own
// length; silence gives a very low number (-200).
double integratedLoudness(const float* samples, std::size_t frames, int channels, int rate);

}  // namespace audiogen
