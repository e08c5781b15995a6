#pragma once
// The mix: how loud each kind of sound is, as integrated loudness in LUFS (see loudness.h), measured
// as the game plays it. The umpire's calls are the reference; the music sits 4 LU under them so a
// call is always heard over it, and no effect masks them.
#include "tools/audio/pcm.h"

namespace audiogen::mix {

inline constexpr double kCallLufs = -15.0;
inline constexpr double kVoiceLufs = -13.5;
inline constexpr double kMusicLufs = kCallLufs - 4.0;
inline constexpr double kWhistleLufs = kCallLufs - 1.0;  // the calls follow it at once: it must not mask them
inline constexpr double kBallUpLufs = -15.0;
inline constexpr double kCrowdLufs = -19.0;              // under the call that the point brings
inline constexpr double kPowerUpLufs = -13.0;
inline constexpr double kCoinsLufs = -13.0;
// Any other effect is lowered to this if it would be louder: a hiss or jingle must not drown a call.
inline constexpr double kLoudestEffectLufs = kCallLufs + 2.5;

// Scales the clip to the loudness, then lowers it as a whole if its peak would pass peakCap.
void setLoudness(Pcm& p, double lufs, float peakCap);
// Lowers the clip to the loudness only when it is louder.
void capLoudness(Pcm& p, double lufs);

}  // namespace audiogen::mix
