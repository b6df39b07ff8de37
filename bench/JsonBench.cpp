// Writing and reading a ~10 MB tree of field-based JSON records, beside the bare operations on the
// same text: nlohmann-json's dump of it as a DOM for writing, simdjson's parse for reading. Each
// iteration runs the bare operation too, outside the timed part; the ratios are best against best.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/JsonUtility.h"
#include "engine/core/detail/JsonExactReader.h"

namespace {

// The record types describe themselves only through Fields, which serves writing and both readers
// alike; a member not listed there takes no part in the text.
struct Item : engine::JsonRecord {
  int id = 0;
  std::string name;
  engine::Vector3 position;
  engine::Color tint = engine::Color(1, 1, 1, 1);
  std::vector<float> sizes;
  std::vector<int> links;
  void Fields(engine::JsonFields& f) override {
    f("id", id);
    f("name", name);
    f("position", position);
    f("tint", tint);
    f("sizes", sizes);
    f("links", links);
  }
};

struct Room : engine::JsonRecord {
  std::string title;
  std::vector<Item> items;
  void Fields(engine::JsonFields& f) override {
    f("title", title);
    f("items", items);
  }
};

struct Plan : engine::JsonRecord {
  std::vector<Room> rooms;
  void Fields(engine::JsonFields& f) override { f("rooms", rooms); }
};

// 20,000 items in 200 rooms.
Plan MakePlan() {
  Plan plan;
  plan.rooms.resize(200);
  int id = 0;
  for (std::size_t r = 0; r < plan.rooms.size(); ++r) {
    Room& room = plan.rooms[r];
    room.title = "Помещение " + std::to_string(r);
    room.items.resize(100);
    for (Item& item : room.items) {
      // The item keeps the old value and id is already one higher for the lines below. The first
      // item has id 0, position (0.1, 0.01, -1.5), sizes starting at 1 and links 8 to 15.
      item.id = id++;
      item.name = "Предмет мебели №" + std::to_string(item.id);
      item.position = {id * 0.1f, id * 0.01f, -id * 1.5f};
      item.tint = engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
      // Most sevenths have no short decimal form, so the text is full of long fractions for the
      // number writer and readers to work on.
      for (int k = 0; k < 30; ++k) item.sizes.push_back(static_cast<float>(k) / 7.0f + static_cast<float>(id));
      for (int k = 0; k < 8; ++k) item.links.push_back(id * 8 + k);
    }
  }
  return plan;
}

// Times a single call in milliseconds on the steady clock, which is not shifted by changes to the
// system time.
template <class F>
double RunMs(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_JsonWrite(benchmark::State& state) {
  const Plan plan = MakePlan();
  // The DOM is parsed from the record writer's own text, so both sides write the same data, though
  // nlohmann::json keeps its members sorted by key.
  const nlohmann::json dom = nlohmann::json::parse(engine::JsonUtility::ToJson(plan));
  auto bareDump = [&] { benchmark::DoNotOptimize(dom.dump()); };
  std::size_t bytes = 0;
  // The huge start value gives way to the first real time. The bare dump is run once here, before
  // the loop, and so has one sample more than the writer.
  double best = 1e300, bare = RunMs(bareDump);
  for (auto _ : state) {
    std::string text;
    // The string lives outside the timed call, so freeing it does not count towards best, though
    // it does count in the benchmark's own time.
    best = std::min(best, RunMs([&] { text = engine::JsonUtility::ToJson(plan); }));
    bytes = text.size();
    benchmark::DoNotOptimize(text);
    state.PauseTiming();
    bare = std::min(bare, RunMs(bareDump));
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["nlohmann_dump_ms"] = bare;
  state.counters["x_nlohmann_dump"] = best / bare;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

template <class Read>
void JsonRead(benchmark::State& state, Read&& read) {
  const std::string text = engine::JsonUtility::ToJson(MakePlan());
  // One parser serves all bare parses and keeps its buffers between them; the first parse pays for
  // the allocation, and taking the minimum drops that cost.
  simdjson::dom::parser parser;
  auto bareParse = [&] { benchmark::DoNotOptimize(parser.parse(text).value().is_object()); };
  double best = 1e300, bare = RunMs(bareParse);
  for (auto _ : state) {
    // Each read starts from an empty plan, so none profits from vectors and strings filled by the
    // one before.
    Plan plan;
    best = std::min(best, RunMs([&] { read(text, plan); }));
    benchmark::DoNotOptimize(plan.rooms.data());
    state.PauseTiming();
    // Frees the 20,000 items while timing is paused; left to the end of the loop body, their
    // destruction would count in the benchmark's time.
    plan = {};
    bare = std::min(bare, RunMs(bareParse));
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["simdjson_ms"] = bare;
  state.counters["x_simdjson"] = best / bare;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_JsonRead(benchmark::State& state) {
  JsonRead(state, [](const std::string& text, Plan& plan) { engine::JsonUtility::FromJsonOverwrite(text, plan); });
}
BENCHMARK(BM_JsonRead)->Unit(benchmark::kMillisecond);

// The exact reader (nlohmann-json), as records were read before simdjson.
void BM_JsonReadExact(benchmark::State& state) {
  // Runs on the same text and beside the same simdjson parse as BM_JsonRead, so the x_simdjson
  // figures of the two can be compared directly.
  JsonRead(state, [](const std::string& text, Plan& plan) { engine::detail::ReadRecordExact(text, plan); });
}
BENCHMARK(BM_JsonReadExact)->Unit(benchmark::kMillisecond);

}  // namespace
