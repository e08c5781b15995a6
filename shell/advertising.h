#pragma once
// The advertising entry points. The callers test `ShowAds` (and `ShowInter` for interstitials);
// these test nothing themselves.
#include <string>

#include "shell/game.h"

namespace game {

// The kind of showAd that asks for a rewarded video.
inline const std::string RewardedKind = "rewardedVideo";

// "banner": the banner at the top edge; RewardedKind: a rewarded video; anything else: an interstitial.
void showAd(Game& game, const std::string& kind);
// Hides the banner (nothing when none is shown).
void HideAds(Game& game);

// Start-up: the flags, both networks initialised with their listeners.
void SetUpAdvertising(Game& game);

}  // namespace game
