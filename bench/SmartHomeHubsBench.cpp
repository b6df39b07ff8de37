// Motion zones and hubs: one frame of zone tests of 30 motion sensors against 10 walking
// characters beside the same point tests on planes built beforehand; and the hubs for a device
// found over 500 furniture beside a bare sort of the same furniture by distance. Each pair in the
// same run; the scenes are built outside the timed regions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/math/Quaternion.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/FrustumTool.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/ui/ObjectsFinder.h"

namespace {

using namespace DuduverudIzeriv;

// Thirty sensors stand in a 6 by 5 grid at 3-unit spacing and ten characters walk the same area,
// so the tests give a mix of hits and misses. Three forms of the same 300 tests are timed side by
// side: planes taken once per sensor, the tool asked for each point, and planes made before the
// loop.
void BM_ZoneTestsOf30SensorsAgainst10Characters(benchmark::State& state) {
  engine::World world;
  std::vector<FrustumTool*> tools;
  for (int i = 0; i < 30; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Sensor");
    // The integer division picks the grid row and the remainder the column: sensor 7 stands at x =
    // 3, z = 3, and sensor 29 at x = 15, z = 12.
    o->GetTransform().SetPosition({static_cast<float>(i % 6) * 3, 2.4f, static_cast<float>(i / 6) * 3});
    o->GetTransform().SetRotation(engine::Quaternion::Euler(30, static_cast<float>(i) * 37, 0));
    FrustumTool* tool = o->AddComponent<FrustumTool>();
    tool->nearClipPlane = 0.1f;
    tool->farClipPlane = 5;
    tool->fov = 110;
    tools.push_back(tool);
  }
  std::vector<engine::Vector3> characters;
  // The characters spread over x from 0 to 15.3 and z from 0 to 8.7, at height 1, below the
  // sensors at 2.4.
  for (int i = 0; i < 10; ++i) characters.push_back({static_cast<float>(i) * 1.7f, 1, static_cast<float>(i % 4) * 2.9f});
  std::vector<std::array<engine::Plane, 6>> planes;
  // These planes serve the bare form alone. They stay right because no sensor moves or turns after
  // this point; a scene that moved them would need the planes taken again.
  for (const FrustumTool* tool : tools) planes.push_back(tool->WorldPlanes());
  bench::Samples zone, perPoint, bare;
  int inside = 0;
  for (auto _ : state) {
    // As a motion sensor's frame makes them: the zone's planes taken once, then each character.
    zone.Time([&] {
      for (int frame = 0; frame < 100; ++frame)
        for (const FrustumTool* tool : tools) {
          // This local array hides the outer vector of the same name, so the zone form pays for
          // building its planes in each frame.
          const std::array<engine::Plane, 6> planes = tool->WorldPlanes();
          for (const engine::Vector3& p : characters) inside += FrustumTool::ContainsPoint(planes, p);
        }
    });
    // The tool asked point by point, its placement checked on each.
    perPoint.Time([&] {
      for (int frame = 0; frame < 100; ++frame)
        for (const FrustumTool* tool : tools)
          for (const engine::Vector3& p : characters) inside += tool->ContainsPoint(p);
    });
    bare.Time([&] {
      // A sample holds 100 frames of 30 sensors by 10 characters, 30,000 tests, which lifts it
      // well above the clock's resolution.
      for (int frame = 0; frame < 100; ++frame)
        for (const auto& set : planes)
          for (const engine::Vector3& p : characters)
            inside += engine::GeometryUtility::TestPlanesAABB(set, engine::Bounds(p, engine::Vector3::Zero()));
    });
  }
  // Using the sum here keeps the optimizer from dropping the tests, whose results go nowhere else.
  benchmark::DoNotOptimize(inside);
  // The medians are in milliseconds for 100 frames, so a median of 0.5 gives 5 microseconds a
  // frame.
  state.counters["frame_us"] = zone.Median() * 1000 / 100;
  state.counters["per_point_us"] = perPoint.Median() * 1000 / 100;
  state.counters["bare_us"] = bare.Median() * 1000 / 100;
  state.counters["x_bare"] = zone.Median() / bare.Median();
  state.counters["per_point_x_bare"] = perPoint.Median() / bare.Median();
}
BENCHMARK(BM_ZoneTestsOf30SensorsAgainst10Characters)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Of the 500 pieces 250 carry a device and 50 of those are hubs. The search runs through the
// finder, while the bare form sorts distances to all 500 pieces from the same point.
void BM_FindHubsForSensorsOver500Furniture(benchmark::State& state) {
  engine::World world;
  std::vector<FurnitureController*> furniture;
  for (int i = 0; i < 500; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Piece");
    // The multipliers scatter the pieces without a random generator, so each run gets the same
    // layout. Piece 1 lands at x = 62, z = 65, and no two of the 500 share a position.
    o->GetTransform().SetPosition({static_cast<float>((i * 7919) % 97), 0, static_cast<float>((i * 104729) % 89)});
    auto* fc = o->AddComponent<FurnitureController>();
    if (i % 2 == 0) {  // every other piece is a device, every tenth a hub
      engine::SceneObject* badge = engine::SceneObject::Create("Badge");
      SensorController* device = i % 10 == 0 ? badge->AddComponent<HubSensorController>()
                                             : badge->AddComponent<SensorController>();
      // The link is made from both ends: the device is given the piece's object, and the piece
      // keeps the device.
      device->AttachedGo(o);
      fc->ownSensorController = device;
    }
    furniture.push_back(fc);
  }
  ObjectsFinderController* finder = engine::SceneObject::Create("Finder")->AddComponent<ObjectsFinderController>();
  // The lambda returns the list by value, so a copy of 500 pointers is part of each call the
  // finder makes to it.
  finder->sceneFurniture = [&furniture] { return furniture; };
  engine::SceneObject* from = engine::SceneObject::Create("From");
  from->GetTransform().SetPosition({40, 0, 40});
  std::vector<engine::Vector3> positions;
  // Positions are read ahead of the loop, which keeps transform access out of the bare time.
  for (FurnitureController* f : furniture) positions.push_back(f->GetTransform().GetPosition());
  bench::Samples found, bare;
  std::size_t count = 0;
  for (auto _ : state) {
    found.Time([&] {
      for (int run = 0; run < 20; ++run) count += finder->FindHubsForSensors(&from->GetTransform(), nullptr).size();
    });
    bare.Time([&] {
      for (int run = 0; run < 20; ++run) {
        std::vector<std::pair<float, int>> order;
        // The vector is built anew in each run, so its one allocation counts towards the bare
        // time.
        order.reserve(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
          order.emplace_back(engine::Vector3::Distance(positions[i], {40, 0, 40}), static_cast<int>(i));
        // Comparing distances alone with a stable sort leaves equally distant pieces in furniture
        // order.
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        count += order.size();
      }
    });
  }
  benchmark::DoNotOptimize(count);
  // Each sample covers 20 searches, hence the division by 20 after the change from milliseconds to
  // microseconds.
  state.counters["find_us"] = found.Median() * 1000 / 20;
  state.counters["bare_us"] = bare.Median() * 1000 / 20;
  state.counters["x_bare"] = found.Median() / bare.Median();
}
BENCHMARK(BM_FindHubsForSensorsOver500Furniture)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
