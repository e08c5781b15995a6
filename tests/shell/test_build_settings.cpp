// Every game-services role has its own identifier.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/build_settings.h"

namespace s = game::settings;

// Collects the listed identifiers in a set, which drops repeats, so a value shared by two roles
// shows up as a smaller count.
TEST(BuildSettings, EveryAchievementAndTheLeaderboardHaveTheirOwnIdentifier) {
    // The list is kept by hand: a new identifier is covered once it is added here.
    const std::string ids[] = {s::LeadMatchesWon,       s::AchPracticeComplete, s::AchMatchWon,
                               s::AchHardMatchWon,      s::AchSingleMatchWon,   s::AchMatchLost,
                               s::AchMatchesWon5,       s::AchMatchesWon10,     s::AchMatchesWon20,
                               s::AchMatchesWon50,      s::AchCharacterUnlocked, s::AchSpecialUnlocked,
                               s::AchAllUnlocked,       s::AchTournamentWon,    s::AchArcadeComplete,
                               s::AchTwoPlayerGame};
    std::set<std::string> distinct;
    for (const auto& id : ids) {
        // One empty identifier would still count as distinct, so the size comparison alone would
        // let it through.
        EXPECT_FALSE(id.empty());
        distinct.insert(id);
    }
    // With 16 entries, one value used twice leaves 15 in the set.
    EXPECT_EQ(distinct.size(), std::size(ids));
}
