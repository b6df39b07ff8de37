// Log console capture: 100,000 messages through the engine log into the console, all distinct
// (the record map stays at its bound) or a few repeated (one look-up and a counter each), with
// 100 messages a frame.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <utility>

#include "bench/BenchTiming.h"
#include "core/shell/ConsolePanelItemView.h"
#include "core/shell/ConsolePanelView.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace {

using namespace DuduverudIzeriv;

constexpr int kMessages = 100000;

ConsolePanelView* MakeConsole() {
  engine::SceneObject* rowObject = engine::SceneObject::Create("Row");
  auto* row = rowObject->AddComponent<ConsolePanelItemView>();
  row->text = rowObject->AddComponent<engine::ui::Text>();
  auto* console = engine::SceneObject::Create("Console")->AddComponent<ConsolePanelView>();
  console->itemViewTemplate = row;
  console->layout = &engine::SceneObject::Create("Layout")->GetTransform();
  console->RegisterCallback();
  return console;
}

// The floor: the same messages formatted and kept in a queue bounded like the console's records.
void FormatAndQueue(int distinct) {
  std::deque<std::pair<std::string, std::string>> queue;
  for (int i = 0; i < kMessages; ++i) {
    queue.emplace_back("Fail to load texture " + std::to_string(i % distinct), "at TexturesLoader.Load");
    if (queue.size() > ConsolePanelView::kMaxMessagesCount) queue.pop_front();
  }
  benchmark::DoNotOptimize(queue.size());
}

// `x_bare`: the best capture run against the best of five runs of the floor in the same process.
void Capture(benchmark::State& state) {
  const int distinct = static_cast<int>(state.range(0));
  engine::Log::SetStderr(false);
  const double bare = bench::BestMs([&] { FormatAndQueue(distinct); });
  std::size_t heapGrowth = 0, records = 0;
  double best = 1e300;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    ConsolePanelView* console = MakeConsole();
    const std::size_t before = mallinfo2().uordblks;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    // 100 messages a frame, so the rows the console drops are freed as in the running program.
    for (int i = 0; i < kMessages; ++i) {
      engine::Log::Write(engine::LogType::Error, "Fail to load texture " + std::to_string(i % distinct),
                         "at TexturesLoader.Load");
      if (i % 100 == 99) world->Step(0.02f);
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    heapGrowth = mallinfo2().uordblks - before;
    records = console->MessagesCount();
    world.reset();
    state.ResumeTiming();
  }
  engine::Log::SetStderr(true);
  state.counters["records"] = static_cast<double>(records);
  state.counters["bare_ns_per_msg"] = bare * 1e6 / kMessages;
  state.counters["x_bare"] = best / bare;
  state.counters["heap_MB"] = static_cast<double>(heapGrowth) / (1024.0 * 1024.0);
  state.counters["ns_per_msg"] = benchmark::Counter(kMessages, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(Capture)->Arg(100000)->Arg(100)->Unit(benchmark::kMillisecond);

void BareFormatAndQueue(benchmark::State& state) {
  const int distinct = static_cast<int>(state.range(0));
  for (auto _ : state) FormatAndQueue(distinct);
  state.counters["ns_per_msg"] = benchmark::Counter(kMessages, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BareFormatAndQueue)->Arg(100000)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
