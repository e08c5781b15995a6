#pragma once
// Identifiers and addresses fixed per build: advertising, game services and web pages.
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

// The game's web page, which the results screen's share message links to.
inline constexpr const char* GameWebPage = "https://www.vortelk.com/skelvane";

// The game's own store page (rating) and the maker's two social pages.
inline constexpr const char* GameStorePage = "market://details?id=com.vortelk.skelvane";
inline constexpr const char* MakerFacebookPage = "https://www.facebook.com/vortelkapps/";
inline constexpr const char* MakerTwitterPage = "https://twitter.com/vortelkapps/";

// Game services: the one leaderboard, which receives `MatchesWon`, and one identifier per
// achievement role.
inline constexpr const char* LeadMatchesWon = "gs-lb-4820193756-matcheswon";
inline constexpr const char* AchPracticeComplete = "gs-ach-4820193756-01";
inline constexpr const char* AchMatchWon = "gs-ach-4820193756-02";
inline constexpr const char* AchHardMatchWon = "gs-ach-4820193756-03";
inline constexpr const char* AchSingleMatchWon = "gs-ach-4820193756-04";
inline constexpr const char* AchMatchLost = "gs-ach-4820193756-05";
inline constexpr const char* AchMatchesWon5 = "gs-ach-4820193756-06";
inline constexpr const char* AchMatchesWon10 = "gs-ach-4820193756-07";
inline constexpr const char* AchMatchesWon20 = "gs-ach-4820193756-08";
inline constexpr const char* AchMatchesWon50 = "gs-ach-4820193756-09";
inline constexpr const char* AchCharacterUnlocked = "gs-ach-4820193756-10";
inline constexpr const char* AchSpecialUnlocked = "gs-ach-4820193756-11";
inline constexpr const char* AchAllUnlocked = "gs-ach-4820193756-12";
inline constexpr const char* AchTournamentWon = "gs-ach-4820193756-13";
inline constexpr const char* AchArcadeComplete = "gs-ach-4820193756-14";
inline constexpr const char* AchTwoPlayerGame = "gs-ach-4820193756-15";

}  // namespace game::settings
