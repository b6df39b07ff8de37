// Benchmark of the cut-out refresh of a changeable part on a large kitchen: 40 modules with six
// box colliders each under one room object, a tabletop surface over the run and a sink whose
// cutter cuts it. BM_CollidersPassesKitchen40 runs UpdateParentBooleanOperator (every collider
// enabled, the cut, every collider disabled again); its bare baseline is the same cut with the
// colliders left on, so the ratio is the price of the two collider passes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/parts/BooleanOperatorCreator.h"
#include "plan/boolean/BooleanSurface.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

// The least a room object has to answer for the cut-out passes.
class KitchenRoomObject : public engine::Component, public IFurnitureRoomObject {
 public:
  // The class is both the component and the room object interface, so it can hand out itself.
  engine::Component& RoomComponent() override { return *this; }
  FurnitureController* RoomFurnitureController() const override { return nullptr; }
  void AdoptFurnitureController(FurnitureController*) override {}
  Vector3 RoomLocalSize() const override { return {1, 1, 1}; }
  // The setters have empty bodies, so calls through the interface leave the kitchen where it was
  // built and each pass meets the same geometry.
  void SetRoomScale(float, float, float) override {}
  void SetRoomNormalOffset(float) override {}
  Vector3 RoomWorldPosition() const override { return {}; }
  Vector3 RoomTransformPosition() const override { return {}; }
  void SetRoomWorldPosition(const Vector3&, bool) override {}
  Vector3 RoomCurrentRotation() const override { return {}; }
  Vector3 RoomTransformEuler() const override { return {}; }
  void UpdateRoomRotation(const Vector3&) override {}
  ModuleOrientaion RoomOrientation() const override { return ModuleOrientaion::None; }
  void RoomFlipX() override {}
  IFacadeAttachment::Side RoomRelativeSide(const Vector3&, const engine::Transform&) const override {
    return IFacadeAttachment::Side::Center;
  }
  bool IsDragStatic() const override { return false; }
  void SetDragStatic(bool) override {}
  FurnitureController* ParentComplexFurniture() const override { return nullptr; }
};

// The parent is set before the local position, so the position given is read in the parent's
// frame.
SceneObject* Under(SceneObject& parent, const std::string& name, const Vector3& at) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  o->GetTransform().SetLocalPosition(at);
  return o;
}

void BM_CollidersPassesKitchen40(benchmark::State& state) {
  engine::World world;
  // This is a static setting, made before the surface component exists, and it stays in force for
  // the rest of the process.
  Boolean::BooleanSurface::intersectionLayer = 0;
  SceneObject* kitchen = SceneObject::Create("Кухня");
  kitchen->AddComponent<KitchenRoomObject>();
  int colliders = 0;
  // Modules stand 0.6 apart with boxes 0.58 wide, which leaves a gap of 0.02. The loops make 240
  // colliders, and the tabletop and the sink bring the counter to 242.
  for (int m = 0; m < 40; ++m) {
    SceneObject* module = Under(*kitchen, "Модуль " + std::to_string(m), {0.6f * static_cast<float>(m), 0, 0});
    for (int c = 0; c < 6; ++c) {
      SceneObject* part = Under(*module, "Деталь", {0, 0.1f * static_cast<float>(c), 0});
      part->AddComponent<engine::BoxCollider>()->SetSize({0.58f, 0.08f, 0.55f});
      ++colliders;
    }
  }
  SceneObject* top = Under(*kitchen, "Столешница", {0, 0.88f, 0});
  top->GetTransform().SetLocalScale({1.2f, 0.04f, 0.6f});
  // The tabletop gets its own copy of the cube, so a cut that changes the mesh does not reach the
  // one PrimitiveMesh hands out.
  top->AddComponent<engine::MeshFilter>()->SetSharedMesh(
      engine::Mesh::Copy(*engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube)));
  top->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::GetDefault());
  top->AddComponent<engine::BoxCollider>();
  // The surface goes on last, when the object already has its mesh, material and collider.
  top->AddComponent<Boolean::BooleanSurface>();
  ++colliders;
  SceneObject* group = Under(*kitchen, "Мойки", {});
  auto* sinks = group->AddComponent<FurnitureChangeblePart>();
  sinks->groupName = "Мойки";
  SceneObject* sink = Under(*group, "Мойка", {});
  auto* box = sink->AddComponent<engine::BoxCollider>();
  box->SetSize({0.5f, 0.2f, 0.4f});
  // The sink's box spans y from 0.75 to 0.95. With a cube of one unit the tabletop spans 0.86 to
  // 0.90, so the box passes right through it and the cut has something to remove.
  box->SetCenter({0, 0.85f, 0});
  ++colliders;
  auto* creator = sink->AddComponent<BooleanOperatorCreator>();
  // This ties the part to the sink: the cutter sits on the object named as the model, so the
  // refresh and the bare cut below work on the same cutter.
  sinks->model = sink;
  const int mask = engine::LayerMask::GetMask({"Default", "BoxObject"});

  // The bare cut needs the colliders on and has to be timed before the first refresh, because a
  // refresh ends with them disabled.
  for (engine::BoxCollider* c : kitchen->GetComponentsInChildren<engine::BoxCollider>(true)) c->SetEnabled(true);
  // Each sample holds 20 cuts so that it is long against the clock's own grain; the bare_ms
  // counter divides by 20 to give the time of one.
  const double bareMs = bench::BestMs([&] {
    for (int r = 0; r < 20; ++r) {
      creator->UpdateBooleanSize();
      creator->BooleanUpdate(mask, false);
    }
  });
  // This loop feeds the time the library reports. The block after it measures the same call again
  // with the bare side's method, so that the ratio compares like with like.
  for (auto _ : state) sinks->UpdateParentBooleanOperator();
  const double ms = bench::BestMs([&] {
    for (int r = 0; r < 20; ++r) sinks->UpdateParentBooleanOperator();
  });
  state.counters["colliders"] = colliders;
  state.counters["bare_ms"] = bareMs / 20;
  // Both sides ran 20 times, so the ratio needs no division: 6 ms against 4 ms gives 1.5. The
  // counters are in milliseconds, while the library's own column is in microseconds.
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_CollidersPassesKitchen40)->Unit(benchmark::kMicrosecond);

}  // namespace
