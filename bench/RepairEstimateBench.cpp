// Speed of the repair estimate: the repair tab's fill for a house of 50 rooms with 6 surfaces each
// (blocks, surface, material and total lines, the two additional tables per room) against making
// the EstimateHouse records alone; and a room's material lines of 200 surfaces (GetMaterials)
// against a bare sum of amounts per texture name in a hash map. Each reports its ratio to the bare
// operation, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "prices/estimates/EstimateCustom.h"
#include "prices/estimates/EstimateRepairView.h"
#include "prices/estimates/EstimatesInstaller.h"
#include "prices/model/EstimateRoomData.h"

using namespace DuduverudIzeriv;
namespace ui = engine::ui;

namespace {

RoomRepair Material(int kind) {
  RoomRepair r;
  r.name = "Материал " + std::to_string(kind);
  r.roomRepairType = kind % 2 ? RoomRepairType::Wallaper : RoomRepairType::FloorTiles;
  r.sizeX = 0.5f;
  r.sizeY = kind % 2 ? 10.05f : 0.5f;
  r.price = 100.0f + static_cast<float>(kind);
  r.packSize = kind % 2 ? 0 : 10;
  return r;
}

// A room of `surfaces` surfaces over `kinds` materials, each estimated.
EstimateRoomData Room(int surfaces, int kinds) {
  EstimateRoomData room;
  room.roomName = "Комната";
  for (int i = 0; i < surfaces; ++i) {
    EstimateWallData row;
    row.name = "Стена " + std::to_string(i + 1);
    row.sizeX = 4;
    row.sizeY = 2.7f;
    row.square = 10.8f;
    row.data = Material(i % kinds);
    row.data.Estimate(4, 2.7f, 0, 10.8f);
    room.totalPrice += row.data.finalPrice;
    room.roomRepair.push_back(std::move(row));
  }
  return room;
}

EstimateHouse House(int rooms) {
  EstimateHouse house;
  EstimateFloorData& floor = house.estimateFloorsData.emplace_back();
  floor.floorNumber = 1;
  for (int i = 0; i < rooms; ++i) floor.roomData.push_back(Room(6, 3));
  return house;
}

void BM_RepairTabOf50RoomsOf6Surfaces(benchmark::State& state) {
  engine::World world;
  engine::SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<ui::Canvas>();
  engine::SceneObject::Create("Managers")->AddComponent<EstimateCustom>();
  engine::SceneObject& templates = ui::CreateUIObject("Templates", &canvas.GetTransform());
  templates.SetActive(false);
  engine::SceneObject& tab = ui::CreateUIObject("RepairTab", &canvas.GetTransform());
  EstimateRepairView& view = CreateRepairTab(tab, templates);
  const EstimateHouse house = House(50);
  bench::MeasureBesideBare(
      state, [&] { view.Fill(house); },
      [&] { benchmark::DoNotOptimize(House(50)); });
  view.ClearItems();
}
BENCHMARK(BM_RepairTabOf50RoomsOf6Surfaces)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaterialsOf200Surfaces(benchmark::State& state) {
  const EstimateRoomData room = Room(200, 20);
  bench::MeasureBesideBare(
      state,
      [&] {
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(room.GetMaterials());
      },
      [&] {
        for (int i = 0; i < 100; ++i) {
          std::unordered_map<std::string, float> sums;
          for (const EstimateWallData& row : room.roomRepair) sums[row.data.name] += row.data.amount;
          benchmark::DoNotOptimize(sums);
        }
      });
}
BENCHMARK(BM_MaterialsOf200Surfaces)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
