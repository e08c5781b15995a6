#pragma once
// Two pieces of work timed in one run, the order swapped every iteration (A B, B A, A B, …), so
// neither gains from going second with warm caches, and both see the same machine load.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Calls a(i) and b(i) once per iteration i; returns time(a) / time(b).
template <class A, class B>
double alternating(benchmark::State& state, A&& a, B&& b) {
    using clock = std::chrono::steady_clock;
    clock::duration tA{}, tB{};
    auto timed = [](auto& fn, int i, clock::duration& total) {
        const auto t0 = clock::now();
        fn(i);
        total += clock::now() - t0;
    };
    int i = 0;
    for (auto _ : state) {
        if (i % 2 == 0) {
            timed(a, i, tA);
            timed(b, i, tB);
        } else {
            timed(b, i, tB);
            timed(a, i, tA);
        }
        ++i;
    }
    return tB.count() > 0 ? double(tA.count()) / double(tB.count()) : 0;
}

}  // namespace bench
