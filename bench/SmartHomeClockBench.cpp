// The simulated clock: one step told to 200 subscribers beside 200 bare calls of the same
// handlers, and the time-window test over 10,000 windows beside a bare hour-and-minute comparison
// over the same windows; each pair in the same run.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/clock/TimeManager.h"
#include "smarthome/model/TimeOfDay.h"

namespace {

using namespace DuduverudIzeriv;

constexpr int kSubscribers = 200;
constexpr int kStepsPerSample = 1000;

struct Sink {
  float sum = 0;
  void OnTime(TimeOfDay& t) { sum += t.Seconds; }
};

void BM_ClockStepWith200Subscribers(benchmark::State& state) {
  engine::World world;
  TimeManager& clock = *engine::SceneObject::Create("TimeManager")->AddComponent<TimeManager>();
  std::vector<Sink> sinks(kSubscribers);
  for (Sink& s : sinks) clock.AddListener(TimeManager::Listener(&s, &Sink::OnTime));
  // The bare form: the same 200 handlers called one by one.
  std::vector<TimeManager::Listener> bare;
  for (Sink& s : sinks) bare.emplace_back(&s, &Sink::OnTime);
  clock.Play();
  bench::Samples stepped, called;
  TimeOfDay record;
  for (auto _ : state) {
    stepped.Time([&] {
      for (int i = 0; i < kStepsPerSample; ++i) clock.Advance(1);
    });
    called.Time([&] {
      for (int i = 0; i < kStepsPerSample; ++i) {
        float seconds = static_cast<float>(i);
        record.UpdateFromSeconds(seconds);
        for (auto& f : bare) f(record);
      }
    });
  }
  benchmark::DoNotOptimize(sinks.front().sum);
  state.counters["step_us"] = stepped.Median() * 1000 / kStepsPerSample;
  state.counters["bare_us"] = called.Median() * 1000 / kStepsPerSample;
  state.counters["x_bare"] = stepped.Median() / called.Median();
}
BENCHMARK(BM_ClockStepWith200Subscribers)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_CheckTimeConditionOver10000Windows(benchmark::State& state) {
  std::vector<TimeCondition> windows(10000);
  for (int i = 0; i < 10000; ++i) {
    TimeCondition& w = windows[static_cast<std::size_t>(i)];
    w.Enabled = true;
    w.SetTimeBetween(static_cast<float>(i % 24), static_cast<float>(i % 60), static_cast<float>((i * 7) % 24),
                     static_cast<float>((i * 13) % 60));
  }
  TimeOfDay now;
  float seconds = 13 * 3600 + 27 * 60;
  now.UpdateFromSeconds(seconds);
  bench::Samples checked, compared;
  int passed = 0, bare = 0;
  for (auto _ : state) {
    checked.Time([&] {
      for (const TimeCondition& w : windows) passed += w.CheckTimeCondition(now) ? 1 : 0;
    });
    // The bare comparison: the time at or after the start and at or before the end.
    compared.Time([&] {
      for (const TimeCondition& w : windows)
        bare += (now.Hours > w.MinHours || (now.Hours == w.MinHours && now.Minutes >= w.MinMinutes)) &&
                        (now.Hours < w.MaxHours || (now.Hours == w.MaxHours && now.Minutes <= w.MaxMinutes))
                    ? 1
                    : 0;
    });
  }
  benchmark::DoNotOptimize(passed);
  benchmark::DoNotOptimize(bare);
  state.counters["check_us"] = checked.Median() * 1000;
  state.counters["bare_us"] = compared.Median() * 1000;
  state.counters["x_bare"] = checked.Median() / compared.Median();
}
BENCHMARK(BM_CheckTimeConditionOver10000Windows)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
