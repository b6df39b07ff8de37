// Benchmarks of the sliding doors. BM_RebuildSixDoorsOfFivePanels rebuilds a set of two doors
// as six doors of five panels each (SetDoorsCount(6), SetDoorsSegmentsCount(5)), gives every
// panel one PNG texture and spreads it (UpdateAllDoorSegmentsTextures); its bare baseline, timed
// in the same iteration, instantiates as many cube primitives as the rebuild made objects (and
// destroys them again). BM_SlideAllSixDoorsPerFrame steps frames of a world whose six doors all
// slide; its bare baseline sets as many local positions by the same rule in a plain loop, and
// `rest_frame_us` is a frame of the same world with the doors at rest. The set goes back to two
// doors outside the timed region.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchTiming.h"
#include "constructors/cupboard/doors/CDCDoorAnimation.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using DuduverudIzeriv::Cupboard::Doors::CDCDoorAnimation;
using DuduverudIzeriv::Cupboard::Doors::CDCDoorObject;
using DuduverudIzeriv::Cupboard::Doors::CupboardDoorsConstuctor;

constexpr float kFrame = 1.0f / 60.0f;

struct DoorSet {
  engine::World world;
  CupboardDoorsConstuctor* set = nullptr;
  engine::Texture2D* wood = nullptr;

  DoorSet() {
    set = engine::SceneObject::Create("CpbDoors")->AddComponent<CupboardDoorsConstuctor>();
    set->Init(2);
    set->SetSize(2.4f, 0.1f, 3.6f);
    engine::Texture2D source(16, 16);
    source.Apply();
    wood = engine::Texture2D::Create(16, 16);
    wood->LoadImage(source.EncodeToPNG());
  }

  // The objects the set holds after the rebuild (all of them new).
  std::size_t Rebuild() {
    set->SetDoorsCount(6);
    set->SetDoorsSegmentsCount(5);
    for (CDCDoorObject* door : set->Doors()) door->SetSegmentsTexture(wood);
    set->UpdateAllDoorSegmentsTextures();
    std::vector<engine::Transform*> all;
    DuduverudIzeriv::UtilsHierarchy::GetAllChildsRecursively(&set->GetTransform(), all);
    return all.size();
  }
};

void BM_RebuildSixDoorsOfFivePanels(benchmark::State& state) {
  DoorSet doors;
  engine::SceneObject* cube = engine::Primitive::Create(engine::PrimitiveType::Cube);
  bench::Samples rebuild, bare;
  std::size_t made = 0;
  for (auto _ : state) {
    rebuild.Time([&] { made = doors.Rebuild(); });
    state.PauseTiming();
    doors.set->SetDoorsCount(2);
    state.ResumeTiming();
    std::vector<engine::SceneObject*> copies;
    copies.reserve(made);
    bare.Time([&] {
      for (std::size_t i = 0; i < made; ++i) copies.push_back(engine::SceneObject::Instantiate(*cube));
      for (engine::SceneObject* c : copies) engine::Object::DestroyImmediate(c);
    });
  }
  state.counters["objects_made"] = static_cast<double>(made);
  state.counters["rebuild_ms"] = rebuild.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = rebuild.Median() / bare.Median();
}
BENCHMARK(BM_RebuildSixDoorsOfFivePanels)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_SlideAllSixDoorsPerFrame(benchmark::State& state) {
  constexpr int kFrames = 1000;
  DoorSet doors;
  doors.set->SetDoorsCount(6);
  doors.world.Step(kFrame);
  std::vector<CDCDoorAnimation*> slides;
  std::vector<engine::Transform*> moved;
  for (CDCDoorObject* door : doors.set->Doors()) {
    slides.push_back(door->DoorAnim());
    moved.push_back(&door->GetTransform());
  }
  // Every door keeps sliding: each turns back once it arrives, whatever its rail neighbours do.
  auto turnArrived = [&] {
    for (CDCDoorAnimation* s : slides)
      if (s->GetTransform().GetLocalPosition() == s->GetAnimatedPosition()) s->isOpen = !s->isOpen;
  };
  std::vector<engine::SceneObject*> plain;
  for (std::size_t i = 0; i < slides.size(); ++i) plain.push_back(engine::SceneObject::Create("plain"));
  bench::Samples slide, bare, rest;
  for (auto _ : state) {
    slide.Time([&] {
      for (int f = 0; f < kFrames; ++f) {
        turnArrived();
        doors.world.Step(kFrame);
      }
    });
    bare.Time([&] {
      for (int f = 0; f < kFrames; ++f)
        for (std::size_t i = 0; i < plain.size(); ++i) {
          engine::Transform& t = plain[i]->GetTransform();
          const CDCDoorAnimation& s = *slides[i];
          t.SetLocalPosition(engine::Vector3::MoveTowards(t.GetLocalPosition(), s.GetAnimatedPosition(true), s.speed * kFrame));
        }
    });
    state.PauseTiming();
    for (CDCDoorAnimation* s : slides) {
      s->isOpen = false;
      s->GetTransform().SetLocalPosition(s->startPos);
    }
    state.ResumeTiming();
    rest.Time([&] {
      for (int f = 0; f < kFrames; ++f) doors.world.Step(kFrame);
    });
  }
  benchmark::DoNotOptimize(moved.front()->GetLocalPosition());
  state.counters["frame_us"] = slide.Median() * 1000 / kFrames;
  state.counters["bare_us"] = bare.Median() * 1000 / kFrames;
  state.counters["rest_frame_us"] = rest.Median() * 1000 / kFrames;
  state.counters["x_bare"] = slide.Median() / bare.Median();
}
BENCHMARK(BM_SlideAllSixDoorsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
