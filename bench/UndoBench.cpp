// Entity registry and snapshot undo: project-load registration and lookup, per-frame change
// announcements of many walls, and the snapshot of a large undo point.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/undo/EntitiesManager.h"
#include "core/undo/UndoManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "scene/RecordCreation.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;

// Registering 20,000 objects under ids read from records, then resolving each id as its kind.
void BM_RegisterAndResolve20kIds(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  constexpr int kCount = 20000;
  std::vector<engine::Component*> objects;
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  // All 20,000 components hang on one scene object, so the registry sees as many distinct objects
  // without the cost of a scene object for each.
  for (int i = 0; i < kCount; ++i) objects.push_back(holder->AddComponent<RoomObject>());
  std::vector<std::string> texts;
  // The id texts are made once, outside the loop, so generating and formatting them is not in the
  // figure.
  for (int i = 0; i < kCount; ++i) texts.push_back(engine::Guid::NewGuid().ToStringN());
  for (auto _ : state) {
    // Each parsed id is written to its own slot here; the untimed removal below needs them, and
    // the vector's allocation is part of the timed work.
    std::vector<engine::Guid> ids(kCount);
    for (int i = 0; i < kCount; ++i)
      EntitiesManager::TryParseGuidAndRegisterObject(texts[static_cast<std::size_t>(i)], objects[static_cast<std::size_t>(i)],
                                                     ids[static_cast<std::size_t>(i)]);
    int found = 0;
    for (const auto& text : texts) found += EntitiesManager::GetObject<ISerializableEntity>(text) != nullptr;
    benchmark::DoNotOptimize(found);
    state.PauseTiming();
    // Every iteration registers the same texts, so the ids are taken out again first; otherwise
    // later passes would meet ids that are already registered.
    for (const auto& id : ids) EntitiesManager::RemoveObject(id);
    state.ResumeTiming();
  }
  // One item is a registration and a lookup together, 20,000 to an iteration.
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RegisterAndResolve20kIds)->Unit(benchmark::kMillisecond);

// 1,000 walls announce their change in one frame, with the snapshot undo recording.
void BM_StartModify1000WallsInOneFrame(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  auto* area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
  auto floor = area->AddNewFloor(2.7f)->shared_from_this();
  std::vector<std::shared_ptr<PlanArea::Wall>> walls;
  // Wall i runs from (i, 0) to (i, 1), so wall 3 goes from (3, 0) to (3, 1) and no two walls share
  // an end point.
  for (int i = 0; i < 1000; ++i)
    walls.push_back(floor->CreateNewWall(engine::Vector2(float(i), 0), engine::Vector2(float(i), 1)));
  auto* undo = engine::SceneObject::Create("Undo")->AddComponent<UndoManager>();
  // Closes the frame in which the walls were built, so the first timed pass announces its changes
  // in a new frame, as the later ones do.
  world.Step(0.02f);
  for (auto _ : state) {
    undo->StartRecord();
    for (const auto& wall : walls) wall->TryModify();
    state.PauseTiming();
    // The record is ended before the frame is stepped, and both happen untimed, so the next
    // StartRecord finds neither an open record nor this frame's modifications.
    undo->BreakRecord();
    world.Step(0.02f);  // ends the frame's modifications
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StartModify1000WallsInOneFrame)->Unit(benchmark::kMillisecond);

// An undo point with 500 changed box objects: taking the snapshots and writing them as JSON.
void BM_Snapshot500ChangedEntities(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  auto* area = engine::SceneObject::Create("Room")->AddComponent<BoxArea>();
  std::vector<RoomObject*> objects;
  for (int i = 0; i < 500; ++i) objects.push_back(area->CreateNewRoomObject());
  auto* undo = engine::SceneObject::Create("Undo")->AddComponent<UndoManager>();
  world.Step(0.02f);
  for (auto _ : state) {
    undo->StartRecord();
    for (RoomObject* ro : objects) EntitiesManager::TryStartModify(ro->m_objectId, ro);
    std::size_t bytes = 0;
    // The records are read while the undo point is still open, before BreakRecord. The cast is to
    // a reference, so a record of another kind would throw std::bad_cast instead of being skipped.
    // Summing the sizes gives the JSON texts a use.
    for (const auto& record : undo->CurrentUndoPoint()->UndoRecordsList())
      bytes += engine::JsonUtility::ToJson(*dynamic_cast<BoxObjectSnapshot&>(*record.m_serializedData).Record()).size();
    benchmark::DoNotOptimize(bytes);
    state.PauseTiming();
    undo->BreakRecord();
    world.Step(0.02f);
    state.ResumeTiming();
  }
  // One item is a changed object, its snapshot and its JSON text included.
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Snapshot500ChangedEntities)->Unit(benchmark::kMillisecond);

}  // namespace
