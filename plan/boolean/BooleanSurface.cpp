#include "plan/boolean/BooleanSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/utils/UtilsTextures.h"
#include "engine/core/Log.h"
#include "engine/csg/MeshBoolean.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "plan/boolean/BooleanOperator.h"

namespace DuduverudIzeriv::Boolean {

namespace {

engine::Handle<engine::Material>& HolesMaterialSlot() {
  static engine::Handle<engine::Material> material;
  return material;
}

// Waits one frame, then gives an object without any collider a disabled trigger box.
engine::Task AddTriggerBoxLater(engine::Handle<BooleanSurface> self) {
  co_await engine::NextFrame();
  BooleanSurface* surface = self.Get();
  if (!surface || surface->GetComponent<engine::Collider>()) co_return;
  auto* box = surface->GetSceneObject().AddComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  box->SetEnabled(false);
}

// Moves every vertex within `tolerance` of an earlier kept vertex onto it (a hash grid of cells
// of that size, the 27 cells around each vertex searched). True when any vertex moved.
bool JoinNearVertices(std::vector<engine::Vector3>& vertices, float tolerance) {
  const auto cell = [tolerance](float v) { return static_cast<std::int64_t>(std::floor(v / tolerance)); };
  const auto key = [](std::int64_t x, std::int64_t y, std::int64_t z) {
    return (static_cast<std::uint64_t>(x) * 73856093u) ^ (static_cast<std::uint64_t>(y) * 19349663u) ^
           (static_cast<std::uint64_t>(z) * 83492791u);
  };
  std::unordered_multimap<std::uint64_t, std::size_t> grid;
  const float tol2 = tolerance * tolerance;
  bool moved = false;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const engine::Vector3 p = vertices[i];
    const std::int64_t cx = cell(p.x), cy = cell(p.y), cz = cell(p.z);
    bool joined = false;
    for (std::int64_t dx = -1; dx <= 1 && !joined; ++dx)
      for (std::int64_t dy = -1; dy <= 1 && !joined; ++dy)
        for (std::int64_t dz = -1; dz <= 1 && !joined; ++dz) {
          auto [it, end] = grid.equal_range(key(cx + dx, cy + dy, cz + dz));
          for (; it != end; ++it) {
            const engine::Vector3& q = vertices[it->second];
            if ((q - p).SqrMagnitude() <= tol2) {
              if (q.x != p.x || q.y != p.y || q.z != p.z) moved = true;
              vertices[i] = q;
              joined = true;
              break;
            }
          }
        }
    if (!joined) grid.emplace(key(cx, cy, cz), i);
  }
  return moved;
}

// Puts each coordinate axis's values that lie in one tight group (apart from the other values by
// more than `tolerance`, no wider than it) onto one value: the lowest group onto its least value,
// every other group onto its greatest. A box whose sides met within the tolerance gets flat,
// axis-true faces again, which the boolean cuts far faster than faces bent by a fraction of a
// millimetre. An axis whose values chain wider than the tolerance is left alone, and so is the
// whole mesh when snapping would bring two vertices together or flatten a triangle. True when
// any vertex moved.
bool SnapToAxisPlanes(std::vector<engine::Vector3>& vertices, const std::vector<int>& triangles, float tolerance) {
  if (vertices.empty()) return false;
  std::vector<engine::Vector3> snapped = vertices;
  bool moved = false;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<float> values;
    values.reserve(vertices.size());
    for (const engine::Vector3& v : vertices) values.push_back(v[axis]);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<std::pair<float, float>> groups;  // [least, greatest] of each group
    bool tight = true;
    for (float v : values) {
      if (!groups.empty() && v - groups.back().second <= tolerance) groups.back().second = v;
      else groups.emplace_back(v, v);
      if (groups.back().second - groups.back().first > tolerance) {
        tight = false;
        break;
      }
    }
    if (!tight) continue;
    for (engine::Vector3& v : snapped) {
      const float value = v[axis];
      auto it = std::lower_bound(groups.begin(), groups.end(), value,
                                 [](const std::pair<float, float>& g, float x) { return g.second < x; });
      const float target = it == groups.begin() ? it->first : it->second;
      if (target != value) {
        v[axis] = target;
        moved = true;
      }
    }
  }
  if (!moved) return false;
  // Snapping must keep every vertex apart that was apart and every triangle a triangle.
  const auto same = [](const engine::Vector3& a, const engine::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  std::vector<std::size_t> order(vertices.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto less = [](const engine::Vector3& a, const engine::Vector3& b) {
    return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
  };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(snapped[a], snapped[b]); });
  for (std::size_t i = 1; i < order.size(); ++i)
    if (same(snapped[order[i - 1]], snapped[order[i]]) && !same(vertices[order[i - 1]], vertices[order[i]])) return false;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto corner = [&](const std::vector<engine::Vector3>& p, std::size_t c) {
      return p[static_cast<std::size_t>(triangles[i + c])];
    };
    const auto flat = [&](const std::vector<engine::Vector3>& p) {
      return engine::Vector3::Cross(corner(p, 1) - corner(p, 0), corner(p, 2) - corner(p, 0)).SqrMagnitude() == 0.0f;
    };
    if (flat(snapped) && !flat(vertices)) return false;
  }
  vertices = std::move(snapped);
  return true;
}

}  // namespace

engine::Material* BooleanSurface::HolesMaterial() {
  auto& slot = HolesMaterialSlot();
  if (!slot.Exists()) {
    engine::Material* m = UtilsTextures::CreateDefaultMaterialInstance();
    m->SetColor(engine::Color::White());
    slot = m;
  }
  return slot.Get();
}

void BooleanSurface::OnCreate() {
  // The surface's own object comes first in its subtree: its own filter and renderer (a room
  // plane's, a wall side's) are taken without a search of the subtree.
  engine::MeshFilter* ownFilter = GetComponent<engine::MeshFilter>();
  engine::MeshRenderer* ownRenderer = GetComponent<engine::MeshRenderer>();
  meshFilter_ = ownFilter ? ownFilter : GetComponentInChildren<engine::MeshFilter>(true);
  meshRenderer_ = ownRenderer ? ownRenderer : GetComponentInChildren<engine::MeshRenderer>(true);
  if (engine::MeshFilter* mf = meshFilter_.Get()) originalMesh = mf->GetSharedMesh();
  HolesMaterial();
  // A surface that has its collider already (a room's floor and ceiling) needs no trigger box.
  if (GetSceneObject().ActiveInHierarchy() && !GetComponent<engine::Collider>()) StartTask(AddTriggerBoxLater(this));
}

void BooleanSurface::OnDestroy() { DestroyResult(); }

void BooleanSurface::DestroyResult() {
  if (engine::Mesh* mesh = result_.Get()) engine::Object::DestroyImmediate(mesh);
  result_.Reset();
}

engine::Mesh* BooleanSurface::SharedMesh() const {
  engine::MeshFilter* mf = meshFilter_.Get();
  return mf ? mf->GetSharedMesh() : nullptr;
}

void BooleanSurface::SetSharedMesh(engine::Mesh* mesh) {
  if (engine::MeshFilter* mf = meshFilter_.Get()) mf->SetSharedMesh(mesh);
}

bool BooleanSurface::IsOriginalMesh() const { return SharedMesh() == originalMesh.Get(); }

/* CUTTERS */

void BooleanSurface::AddOperator(BooleanOperator* op) {
  if (!op) return;
  const engine::Handle<BooleanOperator> h(op);
  if (std::find(operatorsHash_.begin(), operatorsHash_.end(), h) == operatorsHash_.end()) operatorsHash_.push_back(h);
}

void BooleanSurface::RemoveOperator(BooleanOperator* op) {
  if (!op) return;
  const engine::Handle<BooleanOperator> h(op);  // by id: a cutter being destroyed still matches
  std::erase_if(operatorsHash_, [&](const engine::Handle<BooleanOperator>& o) { return o.Id() == h.Id(); });
}

std::vector<BooleanOperator*> BooleanSurface::Operators() const {
  std::vector<BooleanOperator*> out;
  for (const auto& h : operatorsHash_)
    if (BooleanOperator* op = h.Get()) out.push_back(op);
  return out;
}

void BooleanSurface::UpdateOperatorsIntersections() {
  std::erase_if(operatorsHash_, [](const engine::Handle<BooleanOperator>& o) { return !o.Exists(); });
  for (BooleanOperator* op : Operators()) op->IntersectionUpdate();
}

/* CUTTING */

void BooleanSurface::BooleanUpdate() {
  std::vector<engine::MeshFilter*> brushes;
  for (BooleanOperator* op : Operators()) {
    engine::MeshFilter* mf = op->CubeMF();
    if (mf && mf->GetSharedMesh()) brushes.push_back(mf);
  }
  BooleanUpdate(&brushes);
}

void BooleanSurface::BooleanUpdate(const std::vector<engine::MeshFilter*>* brushes) {
  engine::MeshFilter* mf = meshFilter_.Get();
  if (!brushes || brushes->empty()) {
    if (IsOriginalMesh()) {
      DestroyResult();  // a result left behind when the owner swapped its mesh
      return;
    }
    SetSharedMesh(originalMesh.Get());
    DestroyResult();
    InvokeMeshUpdateEvent();
    RemoveSecondMaterialFromRenderer(meshRenderer_.Get());
    return;
  }
  SetSharedMesh(originalMesh.Get());
  DestroyResult();
  engine::Mesh* target = originalMesh.Get();
  if (mf && target) {
    std::vector<engine::csg::Brush> list;
    list.reserve(brushes->size());
    for (engine::MeshFilter* b : *brushes) {
      if (!b || !b->GetSharedMesh()) continue;
      list.push_back({engine::csg::FromMesh(*b->GetSharedMesh()), b->GetTransform().GetLocalToWorldMatrix()});
    }
    const engine::Matrix4x4 targetToWorld = mf->GetTransform().GetLocalToWorldMatrix();
    engine::csg::MeshData data = engine::csg::FromMesh(*target);
    auto result = engine::csg::BooleanResult{};
    engine::csg::MeshData joined = data;
    bool near = false;
    if (weldTolerance > 0.0f) {
      near = JoinNearVertices(joined.vertices, weldTolerance);
      std::vector<int> triangles;
      for (const auto& sub : joined.subMeshes) triangles.insert(triangles.end(), sub.begin(), sub.end());
      near = SnapToAxisPlanes(joined.vertices, triangles, weldTolerance) || near;
    }
    if (near) {
      result = engine::csg::Subtract(joined, targetToWorld, list);
      if (!result.ok) result = engine::csg::Subtract(data, targetToWorld, list);  // cut it as it is
    } else {
      result = engine::csg::Subtract(data, targetToWorld, list);
    }
    if (!result.ok) {
      engine::Log::Error("BooleanSurface '" + GetSceneObject().GetName() + "': cut failed, the mesh stays uncut: " +
                         result.error);
    } else if (result.changed) {
      engine::Mesh* cut = engine::Mesh::Create(target->GetName() + " (Cut)");
      if (engine::csg::ToMesh(result.mesh, *cut)) {
        cut->RecalculateBounds();
        result_ = cut;
        SetSharedMesh(cut);
      } else {
        engine::Object::DestroyImmediate(cut);
      }
    }
  }
  InvokeMeshUpdateEvent();
  if (addSecondMaterial) AddSecondMaterialToRenderer(meshRenderer_.Get());
}

/* MATERIALS AND EVENT */

void BooleanSurface::AddSecondMaterialToRenderer(engine::Renderer* r) {
  if (!r) return;
  r->SetSharedMaterials({r->GetSharedMaterial(), HolesMaterial()});
}

void BooleanSurface::RemoveSecondMaterialFromRenderer(engine::Renderer* r) {
  if (!r) return;
  r->SetSharedMaterials({r->GetSharedMaterial()});
}

void BooleanSurface::SetCutCollider(engine::MeshCollider* collider) { cutCollider_.target = collider; }

void BooleanSurface::InvokeMeshUpdateEvent() {
  if (engine::MeshCollider* collider = cutCollider_.target.Get()) collider->SetSharedMesh(SharedMesh());
  onBooleanUpdate.InvokeGuarded("BooleanSurface.onBooleanUpdate", SharedMesh());
}

}  // namespace DuduverudIzeriv::Boolean
