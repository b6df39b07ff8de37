/*
 * Builds and fits the surfaces attached to one side of a wall: two profile strips and a flat
 * panel. For a strip, a mesh is copied and normalised once, then refitted from that stored profile
 * whenever its size or corner rays change, after which openings are cut again. Height and position
 * go into the strip's transform, while depth and mitred ends are written into its vertices. The
 * panel keeps four margins as its state: setters turn margins into a transform, and scaling by
 * value or gizmo goes the other way, through the transform back to clamped margins. Objects are
 * reached through handles and checked before use, since the scene can destroy them independently.
 */
#include "plan/WallPartPrimitives.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/UtilsPlinthMeshes.h"
#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsGeometry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartData.h"
#include "plan/boolean/BooleanSurface.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "scene/records/ProjectRecords.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

using engine::Ray2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// A project without this layer gives a negative index, and 0 is used instead so that SetLayer gets
// a valid one.
int PlinthLayer() {
  const int layer = engine::LayerMask::NameToLayer("Plinth");
  return layer >= 0 ? layer : 0;
}

}  // namespace

/* CONTAINER */

WallPartMono::PrimitiveContainer::PrimitiveContainer(WallPartMono* parentWPM, const std::string& name,
                                                     engine::PrimitiveType pType, engine::Transform* parent)
    : parentWPM_(parentWPM) {
  engine::SceneObject* go = engine::Primitive::Create(pType);
  go->SetName(name);
  go->GetTransform().SetParent(parent, false);
  go_ = go;
  mf_ = go->GetComponent<engine::MeshFilter>();
}

// Null once the scene object is gone, so callers test the result before placing anything.
engine::Transform* WallPartMono::PrimitiveContainer::Trs() const {
  engine::SceneObject* go = go_.Get();
  return go ? &go->GetTransform() : nullptr;
}

// Without a surface or a first material, pc.mc is left untouched. A record still at its defaults
// is what Deserialize takes to mean "no material saved".
void WallPartMono::PrimitiveContainer::SerializePC(Serialization::PrimitiveContainerData& pc) const {
  const engine::SceneObject* go = go_.Get();
  // A destroyed object is saved as inactive.
  pc.active = go && go->ActiveSelf();
  if (SurfaceController* fc = FC())
    if (const MaterialContainer* mc = fc->GetFirstMaterial()) pc.mc = *mc;
}

void WallPartMono::PrimitiveContainer::Deserialize(const Serialization::PrimitiveContainerData* pcd) {
  if (!pcd) return;
  // A container left at its defaults was not written by a surface.
  if (!Serialization::IsDefaultRecord(pcd->mc))
    if (SurfaceController* fc = FC())
      if (MaterialContainer* mc = fc->GetFirstMaterial()) mc->Deserialize(&pcd->mc);
  // Runs even when no material was restored, so visibility follows the record in both cases.
  if (engine::SceneObject* go = go_.Get()) go->SetActive(pcd->active);
}

/* PLINTH */

WallPartMono::Plinth::Plinth(WallPartMono* parentWPM, bool active, bool isTop)
    : PrimitiveContainer(parentWPM, "Plinth", engine::PrimitiveType::Cube,
                         parentWPM && parentWPM->ParentMono() ? &parentWPM->ParentMono()->GetTransform()
                                                              : (parentWPM ? &parentWPM->GetTransform() : nullptr)),
      isTop_(isTop),
      verticalSign_(isTop ? 1.0f : -1.0f) {
  // The components are added step by step here, and ChangeMesh runs before the boolean surface and
  // the collider exist. It skips what is not there yet, and its refit does nothing because no
  // corner rays have come.
  engine::SceneObject* go = GO();
  // The cube serves for its components, such as the box collider fetched below; its own mesh is
  // dropped before the profile takes its place.
  if (engine::MeshFilter* mf = MeshFilter()) mf->SetSharedMesh(nullptr);
  if (engine::Mesh* custom = WallController::GetPlinthMesh()) {
    // Passing true takes height and depth from the custom mesh; the built-in profiles below pass
    // false and keep the 0.07 defaults.
    ChangeMesh(custom, WallController::GetPlinthMeshRotation(), true);
  } else if (isTop) {
    ChangeMesh(UtilsPlinthMeshes::GetDefaultPlinthMesh(), engine::Quaternion::Identity(), false);
  } else {
    engine::Mesh* made = UtilsPlinthMeshes::GetDefaultBottomPlinthMesh();
    ChangeMesh(made, engine::Quaternion::Identity(), false);
    engine::Object::DestroyImmediate(made);  // a new mesh of which the plinth keeps a copy
  }
  auto* bs = go->AddComponent<Boolean::BooleanSurface>();
  // ChangeMesh could not hand over the mesh earlier because this component did not exist, so it is
  // done here.
  bs->originalMesh = mesh_;
  boolSurface_ = bs;
  bc_ = go->GetComponent<engine::BoxCollider>();
  go->SetLayer(PlinthLayer());
  auto* fc = go->AddComponent<SurfaceController>();
  fc->InitSurfaceItem("Плинтус");
  fc_ = fc;
  go->SetActive(active);
}

// The filter and the boolean surface let go of the mesh before it is destroyed, so neither is left
// pointing at it. The filter is cleared only if it shows this very mesh; after a cut it may show
// another one.
WallPartMono::Plinth::~Plinth() {
  if (engine::MeshFilter* mf = MeshFilter(); mf && mf->GetSharedMesh() == mesh_.Get()) mf->SetSharedMesh(nullptr);
  if (Boolean::BooleanSurface* bs = boolSurface_.Get()) bs->originalMesh.Reset();
  if (engine::Mesh* m = mesh_.Get()) engine::Object::DestroyImmediate(m);
}

SurfaceController* WallPartMono::Plinth::FC() const { return fc_.Get(); }

engine::Mesh* WallPartMono::Plinth::FittedMesh() const { return mesh_.Get(); }

// Height acts through the transform scale and depth through the vertices, so a change needs the
// whole refit. Before the first corner rays the values are just stored and take effect when a
// later refit runs.
void WallPartMono::Plinth::SetSize(float height, float depth) {
  if (height <= 0.0f || depth <= 0.0f) return;
  m_height = height;
  m_depth = depth;
  RecalculateMesh();
}

void WallPartMono::Plinth::ChangeMesh(engine::Mesh* m, const engine::Quaternion& rotation, bool bMeshSizes) {
  if (!m) return;
  // The plinth owns its mesh, so the previous copy is detached from the filter and destroyed
  // before the new one is stored.
  if (engine::Mesh* old = mesh_.Get()) {
    if (engine::MeshFilter* mf = MeshFilter(); mf && mf->GetSharedMesh() == old) mf->SetSharedMesh(nullptr);
    engine::Object::DestroyImmediate(old);
  }
  engine::Mesh* copy = engine::Mesh::Copy(*m);
  Vector3 size;
  NormalizeAndRotateMesh(*copy, rotation, size, false);
  if (bMeshSizes) {
    // The length, size.z, is not taken over, because the corner rays decide where the strip ends.
    m_height = size.y;
    m_depth = size.x;
  }
  const engine::Bounds bounds = copy->GetBounds();
  std::vector<VertexWithID> verts;
  const std::vector<Vector3>& v = copy->GetVertices();
  verts.reserve(v.size());
  // Each vertex carries its mesh index, since the sort below changes the order while the triangles
  // still refer to the old one.
  for (std::size_t i = 0; i < v.size(); ++i) verts.emplace_back(v[i] - bounds.center, static_cast<int>(i));
  // The N2 end first.
  std::stable_sort(verts.begin(), verts.end(), [](const VertexWithID& a, const VertexWithID& b) { return a.v.z > b.v.z; });
  // This is the untouched profile every refit starts from. Starting from the fitted mesh instead
  // would apply depth and mitres on top of earlier ones.
  originalMeshData_ = MeshData(std::move(verts), bounds);
  mesh_ = copy;
  if (engine::MeshFilter* mf = MeshFilter()) mf->SetSharedMesh(copy);
  if (Boolean::BooleanSurface* bs = boolSurface_.Get()) bs->originalMesh = copy;
  RecalculateMesh();
}

// With no rotation, a 0.02 × 0.1 × 2 mesh comes out as 1 × 1 × 1 around the origin, and origSize
// returns (0.02, 0.1, 2). origSize is measured after the turn but before the division, so it stays
// in the mesh's own units.
void WallPartMono::Plinth::NormalizeAndRotateMesh(engine::Mesh& mesh, const engine::Quaternion& rot, Vector3& origSize,
                                                  bool bInvertY) {
  mesh.RecalculateBounds();
  const Vector3 c = mesh.GetBounds().center;
  const Vector3 s0 = mesh.GetBounds().size();
  std::vector<Vector3> vertices = mesh.GetVertices();
  std::vector<Vector3> normals = mesh.GetNormals();
  for (Vector3& v : vertices) v = rot * (v - c);
  for (Vector3& n : normals) n = rot * n;
  if (bInvertY) {
    for (Vector3& v : vertices) v.y = -v.y;
    // Mirroring one axis reverses the winding of the triangles; swapping two corners of each one
    // turns it back.
    for (int sub = 0; sub < mesh.GetSubMeshCount(); ++sub) {
      std::vector<int> tris = mesh.GetTriangles(sub);
      for (std::size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i], tris[i + 1]);
      mesh.SetTriangles(std::move(tris), sub, false);
    }
  }
  Vector3 lo = vertices.empty() ? Vector3::Zero() : vertices.front();
  Vector3 hi = lo;
  for (const Vector3& v : vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  origSize = hi - lo;
  // By the size before the turn; a flat axis is left as it is instead of dividing by zero.
  const auto divide = [](float value, float by) { return by > 1e-12f ? value / by : value; };
  for (Vector3& v : vertices) v = Vector3(divide(v.x, s0.x), divide(v.y, s0.y), divide(v.z, s0.z));
  mesh.SetVertices(std::move(vertices));
  if (!normals.empty()) mesh.SetNormals(std::move(normals));
  mesh.RecalculateBounds();
}

// Refits with the last rays received. The transform is set first, so it is current when
// UpdateMeshCorners starts the cut.
void WallPartMono::Plinth::RecalculateMesh() {
  if (!m_bInitialized) return;
  const WallPartMono* side = ParentWPM();
  const auto wall = side ? side->Wall() : nullptr;
  // The top strip is measured from the wall top, the bottom one from 0; a missing wall also gives
  // 0.
  UpdateSize(isTop_ && wall ? wall->Height() : 0.0f);
  UpdateMeshCorners(m_topR, m_botR);
}

void WallPartMono::Plinth::UpdateSize(float y) {
  engine::Transform* t = Trs();
  const WallPartMono* side = ParentWPM();
  if (!mesh_.Exists() || !t || !side) return;
  const float a = originalMeshData_.bounds.size().y;
  t->SetLocalRotation(engine::Quaternion::Identity());
  // The strip is centred on its origin, so it is shifted by half its height, down for the top and
  // up for the bottom. With a = 1 and height 0.07, a top strip at y = 2.7 sits at 2.665 and fills
  // 2.63 to 2.7; a bottom strip at y = 0 sits at 0.035 and fills 0 to 0.07.
  t->SetLocalPosition(Vector3(0.0f, y - 0.5f * a * verticalSign_ * m_height, 0.0f));
  // The x scale mirrors the strip for the negative side and the y scale turns the bottom profile
  // over. The z scale stays 1 because lengths are already in the vertices.
  t->SetLocalScale(Vector3(side->Sign(), verticalSign_ * m_height, 1.0f));
}

void WallPartMono::Plinth::UpdateMeshCorners(const Ray2D& topR, const Ray2D& botR) {
  engine::Mesh* mesh = mesh_.Get();
  const WallPartMono* side = ParentWPM();
  if (!mesh || !side) return;
  // The rays are kept so that a later change of size or profile can refit without the caller
  // sending them again.
  m_topR = topR;
  m_botR = botR;
  m_bInitialized = true;
  const auto wall = side->Wall();
  const Vector3 e = originalMeshData_.bounds.extents;
  const float hw = (wall ? wall->Width() : 0.0f) * 0.5f;
  const float sign = side->Sign();
  std::vector<VertexWithID> n2, n1, rest;
  for (const VertexWithID& v : originalMeshData_.vertices) {
    // Vertices near the +z end are cut to the top ray and those near the -z end to the bottom ray.
    if (v.v.z > 0.1f)
      n2.push_back(v);
    else if (v.v.z < -0.1f)
      n1.push_back(v);
    else
      rest.push_back(v);
  }
  // Filled by stored index, which puts the sorted vertices back in mesh order and keeps the
  // triangles valid.
  std::vector<Vector3> vertices(mesh->GetVertexCount());
  const auto put = [&vertices](const std::vector<VertexWithID>& list) {
    for (const VertexWithID& v : list)
      if (v.id >= 0 && static_cast<std::size_t>(v.id) < vertices.size()) vertices[static_cast<std::size_t>(v.id)] = v.v;
  };
  put(ProjectVerticesToRay(n2, topR, sign, e, hw, m_depth));
  put(ProjectVerticesToRay(n1, botR, sign, e, hw, m_depth));
  put(rest);
  mesh->SetVertices(std::move(vertices));
  mesh->RecalculateBounds();
  // The collider follows the bounds of the uncut strip, so openings do not change it.
  if (engine::BoxCollider* bc = bc_.Get()) {
    bc->SetCenter(mesh->GetBounds().center);
    bc->SetSize(mesh->GetBounds().size());
  }
  // The refitted mesh is the uncut one; openings are cut into it again.
  if (Boolean::BooleanSurface* bs = boolSurface_.Get()) {
    // The cutting surface must start from the new fit. With operators present it cuts again;
    // without them an update is needed only if the filter shows some other mesh.
    bs->originalMesh = mesh;
    if (!bs->Operators().empty())
      bs->BooleanUpdate();
    else if (engine::MeshFilter* mf = MeshFilter(); mf && mf->GetSharedMesh() != mesh)
      bs->BooleanUpdate(nullptr);
  }
}

std::vector<WallPartMono::Plinth::VertexWithID> WallPartMono::Plinth::ProjectVerticesToRay(
    const std::vector<VertexWithID>& verts, const Ray2D& r, float horSign, const Vector3& be, float hw, float depth) {
  // The mesh is mirrored for the negative side, so the ray is mirrored into the mesh's frame.
  Ray2D ray = r;
  ray.direction.x *= horSign;
  std::vector<VertexWithID> out;
  out.reserve(verts.size());
  for (const VertexWithID& vw : verts) {
    // be.x + vw.v.x runs from 0 at the wall face to the full profile width. With hw = 0.1, depth =
    // 0.07 and be.x = 0.5, a vertex at x = -0.5 lands on 0.1, the face itself, and one at 0.5
    // lands on 0.17.
    const float x = hw + depth * (be.x + vw.v.x);
    Ray2D along;
    along.origin = Vector2(x, vw.v.z);
    along.direction = Vector2(0.0f, -1.0f);
    Vector2 hit;
    // The vertex slides along the wall until it meets the corner ray, which forms the mitre;
    // without a hit it keeps its z.
    const float z = UtilsGeometry::RaysIntersection2D(along, ray, hit) ? hit.y : vw.v.z;
    out.emplace_back(Vector3(x, vw.v.y, z), vw.id);
  }
  return out;
}

Serialization::PrimitiveContainerData WallPartMono::Plinth::Serialize() const {
  Serialization::PrimitiveContainerData data;
  SerializePC(data);
  return data;
}

/* WALL PANEL */

WallPartMono::AdditionalPlane::AdditionalPlane(WallPartMono* parentWPM, bool active)
    : PrimitiveContainer(parentWPM, "AdditionalPlane", engine::PrimitiveType::Quad,
                         parentWPM ? &parentWPM->GetTransform() : nullptr) {
  engine::SceneObject* go = GO();
  go->SetActive(active);
  // The quarter turn lays the quad along the wall, so its local x scale is the panel's length and
  // its y scale the height.
  go->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  go->SetLayer(PlinthLayer());
  auto* fc = go->AddComponent<SurfaceController>();
  fc->InitSurfaceItem("Стеновая панель");
  fc_ = fc;
  // Handles only: the panel may go before its controller's events do.
  const engine::Handle<WallPartMono> side(parentWPM);
  // The panel is looked up through its side at each event, so a removed or replaced panel is not
  // reached through an old pointer.
  onSelect_ = fc->OnSelect.Subscribe([side] {
    if (WallPartMono* s = side.Get())
      if (AdditionalPlane* p = s->Panel()) p->ShowScaleHandle();
  });
  onDeselect_ = fc->OnDeselect.Subscribe([side] {
    if (WallPartMono* s = side.Get())
      if (AdditionalPlane* p = s->Panel()) p->HideScaleHandle();
  });
}

WallPartMono::AdditionalPlane::~AdditionalPlane() {
  onSelect_.Reset();
  onDeselect_.Reset();
}

SurfaceController* WallPartMono::AdditionalPlane::FC() const { return fc_.Get(); }

// Only the changed margin gives way, and its partner stays put. Clamp(0.7, 0.5) gives 0.49 and
// Clamp(-0.2, 0.3) gives 0, so some panel remains between the two.
float WallPartMono::AdditionalPlane::Clamp(float changed, float opposite) {
  const float v = std::max(0.0f, changed);
  if (v + opposite > 0.99f) return std::max(0.0f, 0.99f - opposite);
  return v;
}

void WallPartMono::AdditionalPlane::ATop(float value) {
  aTop_ = Clamp(value, aBot_);
  UpdateSize();
}

void WallPartMono::AdditionalPlane::ABot(float value) {
  aBot_ = Clamp(value, aTop_);
  UpdateSize();
}

void WallPartMono::AdditionalPlane::ALeft(float value) {
  aLeft_ = Clamp(value, aRight_);
  UpdateSize();
}

void WallPartMono::AdditionalPlane::ARight(float value) {
  aRight_ = Clamp(value, aLeft_);
  UpdateSize();
}

// Example: L = 4, c = 0, w = 0.2, s = 1, margins top 0.1, bottom 0.3, left 0.25, right 0. Then hf
// = 0.6 and wl = 3, and the panel is centred at (0.101, 0.1, -0.5). Along z it covers -2 to 1,
// leaving 1 m free at the N2 end. Local y runs from -0.5 at the floor to 0.5 at the wall top.
void WallPartMono::AdditionalPlane::UpdateSize() {
  engine::Transform* t = Trs();
  const WallPartMono* side = ParentWPM();
  const auto wall = side ? side->Wall() : nullptr;
  if (!t || !wall) return;
  const float L = side->Length();
  const float c = side->LocalLengthCenter().y;
  const float w = wall->Width();
  const float s = side->Sign();
  const float hf = 1.0f - (aBot_ + aTop_);
  const float wl = L * (1.0f - (aRight_ + aLeft_));
  t->SetLocalPosition(Vector3(s * (w / 2) + s * 0.001f, 0.5f - aTop_ - hf / 2, c + L / 2 - L * aLeft_ - wl / 2));
  t->SetLocalScale(Vector3(wl, hf, -s));
  UpdateSizeDescription();
}

void WallPartMono::AdditionalPlane::UpdateSizeDescription() {
  const engine::Transform* t = Trs();
  SurfaceController* fc = FC();
  if (!t || !fc) return;
  const Vector3 ws = t->GetLossyScale();
  fc->currentSize.SetSize(Vector3(ws.x, ws.y, 0.0f));
}

// The inverse of UpdateSize: the panel of its example, scaled (3, 0.6) at y = 0.1 and z = -0.5,
// gives back 0.1, 0.3, 0.25 and 0.
void WallPartMono::AdditionalPlane::UpdateOffsetsByTransfom() {
  const engine::Transform* t = Trs();
  const WallPartMono* side = ParentWPM();
  if (!t || !side) return;
  const float L = side->Length();
  // The left and right margins are divided by L below.
  if (L <= 0.0f) return;
  const float c = side->LocalLengthCenter().y;
  // Scale and position are copied before the setters run, because each setter calls UpdateSize and
  // rewrites the transform.
  const Vector3 ls = t->GetLocalScale();
  const Vector3 lp = t->GetLocalPosition();
  // A zero or negative scale, as from dragging a handle past the opposite edge, becomes a thin
  // panel, and the centre is kept just inside the face.
  const float sx = std::max(ls.x, 0.001f);
  const float sy = std::max(ls.y, 0.001f);
  const float py = engine::Mathf::Clamp(lp.y, 0.001f - 0.5f, 0.5f - 0.001f);
  const float f = c - L / 2, d = c + L / 2;
  const float pz = engine::Mathf::Clamp(lp.z, f + 0.001f, d - 0.001f);
  ATop(0.5f - (sy / 2 + py));
  ABot(py - sy / 2 + 0.5f);
  ALeft((d - (sx / 2 + pz)) / L);
  ARight((pz - sx / 2 - f) / L);
}

Vector3 WallPartMono::AdditionalPlane::GetSize() const {
  const engine::Transform* t = Trs();
  return t ? t->GetLossyScale() : Vector3::Zero();
}

// Takes a world size. The panel is scaled about its centre, then the margins are read back and
// clamped, so the final size can be smaller than asked. The gizmo gets that final size, not the
// requested one.
void WallPartMono::AdditionalPlane::SetScale(const Vector3& s) {
  engine::Transform* t = Trs();
  if (!t) return;
  UtilsBounds::SetLossyScale(t, s);
  UpdateOffsetsByTransfom();
  if (VolumeScaleGizmo* g = sh_.Get()) g->currentScale = t->GetLossyScale();
}

void WallPartMono::AdditionalPlane::SetScaleX(float value) {
  Vector3 s = GetSize();
  s.x = value;
  SetScale(s);
}

void WallPartMono::AdditionalPlane::SetScaleY(float value) {
  Vector3 s = GetSize();
  s.y = value;
  SetScale(s);
}

VolumeScaleGizmo* WallPartMono::AdditionalPlane::ScaleHandle() const { return sh_.Get(); }

void WallPartMono::AdditionalPlane::ShowScaleHandle() {
  HandlesManager* handles = HandlesManager::Instance();
  engine::Transform* t = Trs();
  if (!handles || !t) return;
  // The manager returns a general handle; one that is not a scale gizmo is left alone.
  auto* gizmo = dynamic_cast<VolumeScaleGizmo*>(handles->ShowHandle(HandlesManager::HandleType::Scale));
  if (!gizmo) return;
  sh_ = gizmo;
  gizmo->GetTransform().SetPositionAndRotation(t->GetPosition(), t->GetRotation());
  gizmo->currentScale = t->GetLossyScale();
  // The panel is flat, so the third axis is neither shown nor enabled.
  gizmo->ShowAxes(true, true, false);
  gizmo->axisMask = {true, true, false};
  const engine::Handle<WallPartMono> side(ParentWPM());
  const engine::Handle<VolumeScaleGizmo> g(gizmo);
  // Moving changes the transform alone; the margins are read from it when a scaling follows. The
  // callbacks hold handles because the gizmo belongs to the handles manager and can outlive the
  // panel.
  gizmo->onMoved = [side, g](const Vector3&) {
    AdditionalPlane* p = side.Exists() ? side->Panel() : nullptr;
    if (p && g.Exists() && p->Trs()) p->Trs()->SetPosition(g->GetTransform().GetPosition());
  };
  gizmo->onScaled = [side, g](const Vector3& scale) {
    AdditionalPlane* p = side.Exists() ? side->Panel() : nullptr;
    engine::Transform* pt = p ? p->Trs() : nullptr;
    if (!pt) return;
    UtilsBounds::SetLossyScale(pt, scale);
    p->UpdateOffsetsByTransfom();
    if (VolumeScaleGizmo* gz = g.Get()) {
      // Clamping may have changed the panel, so the gizmo is put back on its real position and
      // size; otherwise the next drag would start from values the panel does not have.
      gz->GetTransform().SetPositionAndRotation(pt->GetPosition(), pt->GetRotation());
      gz->currentScale = pt->GetLossyScale();
    }
  };
}

void WallPartMono::AdditionalPlane::HideScaleHandle() {
  // This hides every handle the manager shows, not just the one on this panel.
  if (HandlesManager* handles = HandlesManager::Instance()) handles->HideAllHandles();
  sh_.Reset();
}

Serialization::AdditionalPlaneData WallPartMono::AdditionalPlane::Serialize() const {
  Serialization::AdditionalPlaneData data;
  SerializePC(data);
  data.aTop = aTop_;
  data.aBot = aBot_;
  data.aLeft = aLeft_;
  data.aRight = aRight_;
  return data;
}

void WallPartMono::AdditionalPlane::Deserialize(const Serialization::AdditionalPlaneData& apd) {
  // Margins from a file are clamped like typed ones: negative or over-full pairs would invert
  // the panel or stretch it past the wall.
  aTop_ = Clamp(apd.aTop, 0.0f);
  // The fields are set directly, because the setters would clamp against margins from before
  // loading. A record with top 0.8 and bottom 0.5 loads as 0.8 and 0.19.
  aBot_ = Clamp(apd.aBot, aTop_);
  aLeft_ = Clamp(apd.aLeft, 0.0f);
  aRight_ = Clamp(apd.aRight, aLeft_);
  PrimitiveContainer::Deserialize(&apd);
  // One refit after all four margins are in place.
  UpdateSize();
}

}  // namespace DuduverudIzeriv
