// The game's one generator: inclusive ranges and repeatable draws.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random.h"

namespace {

TEST(Random, BetweenIsInclusiveAndCoversTheRange) {
    eng::Random r;
    r.seed(42);
    std::set<int> seen;
    // 3000 draws from three values make missing one by chance practically impossible, and the
    // fixed seed gives the same draws on each run.
    for (int i = 0; i < 3000; ++i) {
        const int v = r.between(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 100; ++i) {
        const int v = r.between(5, -5);  // reversed bounds are swapped
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
    }
    EXPECT_EQ(r.between(7, 7), 7);
    // The span from INT_MIN to INT_MAX does not fit in an int. The result is dropped because every
    // int is within these bounds; the call itself is the check.
    r.between(INT_MIN, INT_MAX);  // the widest span must not overflow
    const double u = r.unit();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
}

TEST(Random, SameSeedSameDraws) {
    eng::Random a, b;
    a.seed(1700000000);
    b.seed(1700000000);
    std::vector<int> da, db;
    for (int i = 0; i < 50; ++i) {
        da.push_back(a.between(1, 30));
        db.push_back(b.between(1, 30));
    }
    EXPECT_EQ(da, db);
    // Reseeding replaces the state left by the first 50 draws, so even a seed one higher must lead
    // to another sequence.
    b.seed(1700000001);
    std::vector<int> dc;
    for (int i = 0; i < 50; ++i) dc.push_back(b.between(1, 30));
    EXPECT_NE(da, dc);
}

}  // namespace
