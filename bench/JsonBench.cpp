// Writing and reading a ~10 MB tree of field-based JSON records.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"

namespace {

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
      item.id = id++;
      item.name = "Предмет мебели №" + std::to_string(item.id);
      item.position = {id * 0.1f, id * 0.01f, -id * 1.5f};
      item.tint = engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
      for (int k = 0; k < 30; ++k) item.sizes.push_back(static_cast<float>(k) / 7.0f + static_cast<float>(id));
      for (int k = 0; k < 8; ++k) item.links.push_back(id * 8 + k);
    }
  }
  return plan;
}

void BM_JsonWrite(benchmark::State& state) {
  const Plan plan = MakePlan();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = engine::JsonUtility::ToJson(plan);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

void BM_JsonRead(benchmark::State& state) {
  const std::string text = engine::JsonUtility::ToJson(MakePlan());
  for (auto _ : state) {
    Plan plan = engine::JsonUtility::FromJson<Plan>(text);
    benchmark::DoNotOptimize(plan.rooms.data());
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonRead)->Unit(benchmark::kMillisecond);

}  // namespace
