// Wall meshes and cut-outs: one wall side re-cut with 1, 4, 10 and 100 window cutters, beside
// CGAL's own difference of the same boxes; the rebuild of
// 100 walls with 30 windows after a height change; the colliders near a wall among 300 others;
// the floor step after dragging a room's node. Each beside its bare baseline.
#include <benchmark/benchmark.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Surface_mesh.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "bench/BenchPlan.h"
#include "core/geometry/Triangulator.h"
#include "core/utils/UtilsQueries.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "plan/boolean/BooleanOperator.h"
#include "plan/boolean/BooleanSurface.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;
using WallPtr = std::shared_ptr<PlanArea::Wall>;

struct Plan : bench_support::BenchPlan {
  Plan() : BenchPlan(60.0f) { Boolean::BooleanSurface::intersectionLayer = 9; }
};

// A window cutter 1 × 1.2 m, 0.6 m deep, standing across the wall at `at`.
Boolean::BooleanOperator* Window(const Vector3& at, float width = 1.0f) {
  auto* op = engine::SceneObject::Create("Boolean Operator")->AddComponent<Boolean::BooleanOperator>();
  op->GetTransform().SetPosition(at);
  op->SetCubeSize(Vector3(width, 1.2f, 0.6f));
  op->BooleanUpdate();
  return op;
}

// A wall along x with `count` windows spread along it: 4 m, or 0.4 m a window past ten.
WallPartMono* CutSide(Plan& plan, int count) {
  const float length = std::max(4.0f, 0.4f * float(count));
  WallPtr wall = plan.floor->CreateNewWall(Vector2(0, 0), Vector2(length, 0));
  plan.Step();
  const float step = length / float(count);
  for (int i = 0; i < count; ++i) Window(Vector3(step * (float(i) + 0.5f), 1.5f, 0), step * 0.6f);
  return wall->wallMono->PositivePart();
}

void BM_CutWallSide(benchmark::State& state) {
  Plan plan;
  WallPartMono* side = CutSide(plan, int(state.range(0)));
  for (auto _ : state) side->BooleanUpdate();
  if (side->Surface()->IsOriginalMesh()) state.SkipWithError("the side was not cut");
  state.counters["side_triangles"] = double(side->Surface()->originalMesh.Get()->GetTriangles().size() / 3);
}
BENCHMARK(BM_CutWallSide)->Arg(1)->Arg(4)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The floor of the same cut: CGAL alone on the simplest input, the side's box as twelve
// triangles minus one cutter made of the same window boxes, in one corefinement.
using CgalPoint = CGAL::Exact_predicates_inexact_constructions_kernel::Point_3;
using CgalMesh = CGAL::Surface_mesh<CgalPoint>;

void AddBox(CgalMesh& mesh, const engine::Bounds& box, const engine::Matrix4x4& toSide) {
  std::array<CgalMesh::Vertex_index, 8> v;
  for (int i = 0; i < 8; ++i) {
    const Vector3 c((i & 1) ? box.max().x : box.min().x, (i & 2) ? box.max().y : box.min().y,
                    (i & 4) ? box.max().z : box.min().z);
    const Vector3 p = toSide.MultiplyPoint3x4(c);
    v[std::size_t(i)] = mesh.add_vertex(CgalPoint(p.x, p.y, p.z));
  }
  // Outward, counter-clockwise seen from outside.
  const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& q : quads) {
    mesh.add_face(v[std::size_t(q[0])], v[std::size_t(q[1])], v[std::size_t(q[2])]);
    mesh.add_face(v[std::size_t(q[0])], v[std::size_t(q[2])], v[std::size_t(q[3])]);
  }
}

void BM_Baseline_CgalBoxMinusTheSameCutters(benchmark::State& state) {
  Plan plan;
  WallPartMono* side = CutSide(plan, int(state.range(0)));
  Boolean::BooleanSurface* surface = side->Surface();
  const engine::Matrix4x4 worldToSide =
      surface->GetComponentInChildren<engine::MeshFilter>(true)->GetTransform().GetLocalToWorldMatrix().Inverse();
  CgalMesh box, cutter;
  AddBox(box, surface->originalMesh.Get()->GetBounds(), engine::Matrix4x4::Identity());
  for (Boolean::BooleanOperator* op : surface->Operators()) {
    engine::MeshFilter* mf = op->CubeMF();
    AddBox(cutter, mf->GetSharedMesh()->GetBounds(), worldToSide * mf->GetTransform().GetLocalToWorldMatrix());
  }
  for (auto _ : state) {
    state.PauseTiming();
    CgalMesh a = box, b = cutter;
    state.ResumeTiming();
    if (!CGAL::Polygon_mesh_processing::corefine_and_compute_difference(a, b, a))
      state.SkipWithError("the difference failed");
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_Baseline_CgalBoxMinusTheSameCutters)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The bare baseline: a copy of the side's uncut mesh, freed again.
void BM_Baseline_CopySideMesh(benchmark::State& state) {
  Plan plan;
  WallPartMono* side = CutSide(plan, 1);
  const engine::Mesh* mesh = side->Surface()->originalMesh.Get();
  for (auto _ : state) engine::Object::DestroyImmediate(engine::Mesh::Copy(*mesh));
}
BENCHMARK(BM_Baseline_CopySideMesh)->Unit(benchmark::kMicrosecond);

// 25 square rooms of 4 × 4 m in a 5 × 5 pattern with gaps: 100 walls; windows on 30 of them.
std::vector<WallPtr> Rooms(Plan& plan, int windows) {
  std::vector<WallPtr> walls;
  for (int gy = 0; gy < 5; ++gy)
    for (int gx = 0; gx < 5; ++gx) {
      const Vector2 o(float(gx) * 6.0f, float(gy) * 6.0f);
      auto a = plan.floor->CreateNewWall(o, o + Vector2(4, 0));
      auto b = a->N2()->ExpandWall(o + Vector2(4, 4));
      auto c = b->N2()->ExpandWall(o + Vector2(0, 4));
      auto d = c->N2()->ExpandWall(o);
      a->N1()->MergeWithNode(d->N2());
      walls.insert(walls.end(), {a, b, c, d});
    }
  plan.Step();
  for (int i = 0; i < windows; ++i) {
    const auto& w = walls[std::size_t(i) * walls.size() / std::size_t(windows)];
    const Vector2 c = w->CenterNode();
    Window(Vector3(c.x, 1.5f, c.y));
  }
  return walls;
}

void RebuildAfterHeightChange(benchmark::State& state, int windows) {
  Plan plan;
  Rooms(plan, windows);
  float h = 2.7f;
  for (auto _ : state) {
    h = h > 2.75f ? 2.7f : 2.8f;
    plan.floor->SetHeight(h);
    plan.floor->Update();
  }
  state.counters["walls"] = double(plan.floor->WallsCount());
  state.counters["rooms"] = double(plan.floor->RoomsCount());
}
void BM_RebuildHeightChange100Walls30Windows(benchmark::State& state) { RebuildAfterHeightChange(state, 30); }
BENCHMARK(BM_RebuildHeightChange100Walls30Windows)->Unit(benchmark::kMillisecond);

// The baseline: the same rebuild without windows, so every side stays uncut.
void BM_Baseline_RebuildHeightChange100WallsNoWindows(benchmark::State& state) { RebuildAfterHeightChange(state, 0); }
BENCHMARK(BM_Baseline_RebuildHeightChange100WallsNoWindows)->Unit(benchmark::kMillisecond);

// One wall among 300 small boxes spread over 20 × 20 m.
PlanWallMono* WallAmongColliders(Plan& plan) {
  WallPtr wall = plan.floor->CreateNewWall(Vector2(8, 10), Vector2(12, 10));
  plan.Step();
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Box");
    o->GetTransform().SetPosition(Vector3(float(i % 20), 0.5f, float(i / 20) * 1.4f));
    o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.4f));
  }
  return wall->wallMono.Get();
}

void BM_GetCollidersNearWall(benchmark::State& state) {
  Plan plan;
  PlanWallMono* mono = WallAmongColliders(plan);
  const Vector3 cam = mono->GetTransform().TransformPoint(Vector3(-3, 1, 0));
  for (auto _ : state) benchmark::DoNotOptimize(mono->GetCollidersNearWall(cam, 1.0f).size());
}
BENCHMARK(BM_GetCollidersNearWall)->Unit(benchmark::kMicrosecond);

// The bare baseline: the physics overlap of the same box.
void BM_Baseline_OverlapBoxSameBox(benchmark::State& state) {
  Plan plan;
  PlanWallMono* mono = WallAmongColliders(plan);
  const engine::Transform& t = mono->GetTransform();
  const Vector3 centre = t.GetPosition() + t.GetUp() * 1.35f - t.GetRight() * 0.5f;
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::Physics::OverlapBox(centre, Vector3(0.6f, 1.35f, 2.0f), t.GetRotation(),
                                                         engine::Physics::kAllLayers,
                                                         engine::QueryTriggerInteraction::Collide)
                                 .size());
}
BENCHMARK(BM_Baseline_OverlapBoxSameBox)->Unit(benchmark::kMicrosecond);

// A node of a 4 × 4 m room moved by 1 cm, then the floor step: four walls and the room's planes.
void BM_RoomPlanesRebuildPerNodeDrag(benchmark::State& state) {
  Plan plan;
  auto a = plan.floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto b = a->N2()->ExpandWall(Vector2(4, 4));
  auto c = b->N2()->ExpandWall(Vector2(0, 4));
  auto d = c->N2()->ExpandWall(Vector2(0, 0));
  a->N1()->MergeWithNode(d->N2());
  plan.Step();
  if (plan.floor->RoomsCount() != 1) state.SkipWithError("no room");
  auto node = b->N2();
  float dx = 0.01f;
  for (auto _ : state) {
    dx = -dx;
    node->SetPosition(node->position + Vector2(dx, 0));
    node->EnqueueRelativeWallsUpdate();
    plan.floor->Update();
  }
}
BENCHMARK(BM_RoomPlanesRebuildPerNodeDrag)->Unit(benchmark::kMicrosecond);

// The bare baseline: triangulating the room's outline into its two plane meshes.
void BM_Baseline_TriangulateRoomPlanes(benchmark::State& state) {
  Plan plan;
  const std::vector<Vector2> outline{Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)};
  for (auto _ : state) {
    auto points = outline;
    Triangulator t(points);
    engine::Object::DestroyImmediate(t.ToDoubleSidedMesh());
    engine::Object::DestroyImmediate(t.ToDoubleSidedMesh());
  }
}
BENCHMARK(BM_Baseline_TriangulateRoomPlanes)->Unit(benchmark::kMicrosecond);

}  // namespace
