#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one generator of the game.
class Random {
public:
    void seed(uint64_t s) { gen_.seed(s); }
    // A whole number from a to b inclusive (a > b is swapped).
    int between(int a, int b);
    // A real number in [0, 1).
    double unit();

private:
    std::mt19937_64 gen_{1};
};

}  // namespace eng
