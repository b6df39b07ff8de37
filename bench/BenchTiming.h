#pragma once
// Timing helpers for the bare baselines the benchmarks report their ratios against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

// Wall time of one run of f, in milliseconds.
template <class F>
double TimeMs(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Best wall time of five runs of f, in milliseconds.
template <class F>
double BestMs(F&& f) {
  double best = 1e300;
  for (int run = 0; run < 5; ++run) best = std::min(best, TimeMs(f));
  return best;
}

// Times of one operation over the iterations of a benchmark. An operation and its floor each keep
// their own samples, taken in the same iterations, so a ratio of medians sets like against like
// even when the machine's load moves during the run.
class Samples {
 public:
  void Add(double ms) { ms_.push_back(ms); }
  template <class F>
  void Time(F&& f) {
    Add(TimeMs(f));
  }
  double Median() const {
    if (ms_.empty()) return 0;
    std::vector<double> sorted = ms_;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
  }
  double Best() const { return ms_.empty() ? 0 : *std::min_element(ms_.begin(), ms_.end()); }

 private:
  std::vector<double> ms_;
};

// Times `step` in each iteration and `bareStep` beside it outside the timing; reports both medians
// and their ratio as plain numbers.
template <class Step, class Bare>
void MeasureBesideBare(benchmark::State& state, Step&& step, Bare&& bareStep) {
  Samples timed, bare;
  for (auto _ : state) {
    timed.Time(step);
    state.PauseTiming();
    bare.Time(bareStep);
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}

// Times `step` and `bareStep` in interleaved rounds (the step timed, its floor beside it outside
// the timing, the order swapped every other round) and reports the medians and the median of the
// per-round ratios ("ratio_to_bare"), so a round's load weighs on both sides of its ratio.
template <class Step, class Bare>
void MeasureInterleaved(benchmark::State& state, Step&& step, Bare&& bareStep) {
  Samples timed, bare, ratios;
  bool bareFirst = false;
  for (auto _ : state) {
    double stepMs = 0, bareMs = 0;
    if (bareFirst) {
      state.PauseTiming();
      bareMs = TimeMs(bareStep);
      state.ResumeTiming();
      stepMs = TimeMs(step);
    } else {
      stepMs = TimeMs(step);
      state.PauseTiming();
      bareMs = TimeMs(bareStep);
      state.ResumeTiming();
    }
    bareFirst = !bareFirst;
    timed.Add(stepMs);
    bare.Add(bareMs);
    if (bareMs > 0) ratios.Add(stepMs / bareMs);
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = ratios.Median();
}

}  // namespace bench
