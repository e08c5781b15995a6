#pragma once
// Identifiers and addresses fixed per build.
namespace game::settings {

inline constexpr const char* RewardedAppId = "5c1e9a07b3d24f6e8a90c3d1";
inline constexpr const char* BannerAppId = "ad-pub-4820193756104482~7302958164";
inline constexpr const char* BannerUnitId = "ad-pub-4820193756104482/1958320476";
inline constexpr const char* InterstitialUnitId = "ad-pub-4820193756104482/6630184925";
inline constexpr const char* BannerProvider = "bannerNetwork";

inline constexpr const char* MoreGamesPageUrl = "https://www.vortelk.com/apps/android.asp?game=skelvane";
// A more-games link "mirvak:<suffix>/" opens the store page of that game.
inline constexpr const char* MoreGamesLinkScheme = "mirvak:";
inline constexpr const char* StorePagePrefix = "market://details?id=com.vortelk.";

// Game-services achievement identifiers.
inline constexpr const char* AchCharacterUnlocked = "ach-character-unlocked";
inline constexpr const char* AchSpecialUnlocked = "ach-special-unlocked";
inline constexpr const char* AchAllUnlocked = "ach-all-unlocked";
inline constexpr const char* AchArcadeComplete = "ach-arcade-complete";

}  // namespace game::settings
