#pragma once
// The mix: how loud each kind of sound is, as RMS in dB below full scale. The umpire's calls are the
// reference; the music sits under them so a call is always heard over it, and no effect masks them.
#include "tools/audio/pcm.h"

namespace audiogen::mix {

inline constexpr double kCallDb = -17.5;
inline constexpr double kVoiceDb = -16.0;
inline constexpr double kMusicDb = kCallDb - 4.0;
inline constexpr double kWhistleDb = kCallDb;      // the calls follow it at once: it must not mask them
inline constexpr double kBallUpDb = -17.5;
inline constexpr double kCrowdDb = -22.0;          // under the call that the point brings
inline constexpr double kPowerUpDb = -15.5;
inline constexpr double kCoinsDb = -16.5;       // the count-up runs under the results screen's music

// Scales the clip to the RMS level, then lowers it as a whole if its peak would pass peakCap.
void setLoudness(Pcm& p, double dbfs, float peakCap);

}  // namespace audiogen::mix
