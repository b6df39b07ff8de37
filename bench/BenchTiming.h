#pragma once
// Timing helper for the bare baselines the benchmarks report their ratios against.
#include <algorithm>
#include <chrono>

namespace bench {

// Best wall time of five runs of f, in milliseconds.
template <class F>
double BestMs(F&& f) {
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace bench
