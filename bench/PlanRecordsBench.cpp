// Plan records: writing and reading a 3-storey plan of 597 walls and 270 rooms, beside a bare
// JSON parse of the same text and drawing the same graph directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanSchemeData.h"
#include "plan/PlanWall.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using NodePtr = std::shared_ptr<PlanArea::Node>;
using WallPtr = std::shared_ptr<PlanArea::Wall>;

constexpr int kColumns = 10, kRows = 9;  // 199 walls and 90 rooms a floor

// A grid of 1 m rooms on `floor`, each cell a room.
void DrawGrid(PlanArea::PlanFloor& floor) {
  auto self = floor.shared_from_this();
  std::vector<NodePtr> nodes;
  for (int y = 0; y <= kRows; ++y)
    for (int x = 0; x <= kColumns; ++x) nodes.push_back(std::make_shared<PlanArea::Node>(Vector2(float(x), float(y)), self));
  auto at = [&](int x, int y) { return nodes[static_cast<std::size_t>(y * (kColumns + 1) + x)]; };
  std::vector<WallPtr> horizontal, vertical;
  for (int y = 0; y <= kRows; ++y)
    for (int x = 0; x < kColumns; ++x) horizontal.push_back(PlanArea::Wall::Create(at(x, y), at(x + 1, y), self, ""));
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x <= kColumns; ++x) vertical.push_back(PlanArea::Wall::Create(at(x, y), at(x, y + 1), self, ""));
  auto h = [&](int x, int y) { return horizontal[static_cast<std::size_t>(y * kColumns + x)]; };
  auto v = [&](int x, int y) { return vertical[static_cast<std::size_t>(y * (kColumns + 1) + x)]; };
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x) floor.CreateNewRoom({h(x, y), v(x + 1, y), h(x, y + 1), v(x, y)});
  floor.Update();
}

struct ThreeStoreys {
  ThreeStoreys() {
    engine::Log::SetStderr(false);
    area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 20.0f, 20.0f, 9);
    DrawGrid(*area->FirstFloor());
    DrawGrid(*area->AddNewFloor(2.7f));
    DrawGrid(*area->AddNewFloor(3.0f));
    json = engine::JsonUtility::ToJson(*area->Serialize());
  }
  engine::World world;
  PlanArea* area = nullptr;
  std::string json;
};

// Serialize and the JSON text.
void BM_WritePlan597Walls(benchmark::State& state) {
  ThreeStoreys plan;
  for (auto _ : state) benchmark::DoNotOptimize(engine::JsonUtility::ToJson(*plan.area->Serialize()));
  state.counters["bytes"] = static_cast<double>(plan.json.size());
}
BENCHMARK(BM_WritePlan597Walls)->Unit(benchmark::kMillisecond);

// The record read from the text and opened into the plan (its old floors destroyed first).
void BM_ReadPlan597Walls(benchmark::State& state) {
  ThreeStoreys plan;
  for (auto _ : state) {
    const auto data = engine::JsonUtility::FromJson<Serialization::PlanAreaData>(plan.json);
    plan.area->Deserialize(data);
  }
  state.counters["walls"] = 3 * plan.area->FirstFloor()->WallsCount();
}
BENCHMARK(BM_ReadPlan597Walls)->Unit(benchmark::kMillisecond);

// Only the record read from the text.
void BM_ReadRecordOnly597Walls(benchmark::State& state) {
  ThreeStoreys plan;
  for (auto _ : state) benchmark::DoNotOptimize(engine::JsonUtility::FromJson<Serialization::PlanAreaData>(plan.json));
}
BENCHMARK(BM_ReadRecordOnly597Walls)->Unit(benchmark::kMillisecond);

// Bare: a parse of the same text into a JSON tree.
void BM_BareJsonParseOfThePlanText(benchmark::State& state) {
  ThreeStoreys plan;
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(plan.json));
}
BENCHMARK(BM_BareJsonParseOfThePlanText)->Unit(benchmark::kMillisecond);

// Bare: the old floors destroyed and the same three floors drawn directly.
void BM_BareDrawingOfTheSameFloors(benchmark::State& state) {
  ThreeStoreys plan;
  for (auto _ : state) {
    plan.area->ClearFloors();
    DrawGrid(*plan.area->AddNewFloor(2.7f));
    DrawGrid(*plan.area->AddNewFloor(2.7f));
    DrawGrid(*plan.area->AddNewFloor(3.0f));
  }
}
BENCHMARK(BM_BareDrawingOfTheSameFloors)->Unit(benchmark::kMillisecond);

}  // namespace
