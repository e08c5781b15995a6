// Our own mapping from the generator's bits to ranges, so a seed gives the same draws with any
// standard library (the distributions in <random> are implementation-defined).
#include "engine/random.h"

#include <utility>

namespace eng {

int Random::between(int a, int b) {
    if (a > b) std::swap(a, b);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a)) + 1;
    // Rejection sampling: drop the top sliver that would favour small results.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

double Random::unit() { return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace eng
