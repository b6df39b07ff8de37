/*
 * Builds a facade from up to nine pieces in a three by three grid, plus a single piece that spans
 * the whole, and can merge them into one mesh on the root. Three column widths and three row
 * heights define the layout, and UpdateAll derives the pieces' sizes and places from them.
 * InitElements has to take in the authored pieces before sizes are read or set, so the size
 * methods call it first. Rebake then hides the pieces behind the merged mesh, which keeps its size
 * until the next Rebake.
 */
#include "scene/room/FacadeObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/MeshOptimizer.h"
#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/Handles.h"
#include "scene/room/FacadeInterface.h"

namespace DuduverudIzeriv::Facade {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Children with this tag stay out of the bake and keep their own renderer.
constexpr const char* kSkinIgnoreTag = "NotSkin";

}  // namespace

/* HOLDER */

void FacadeInterface::FacadeRef(FacadeObject* value) {
  // Stored before the event is raised, so a handler that reads FacadeRef() already sees the new
  // facade.
  _facadeRef = value;
  onUpdateFacadeObject.InvokeGuarded("FacadeInterface.onUpdateFacadeObject", value);
  OnFacadeRefChanged(value);
}

void FacadeInterface::OnCloned(const engine::CloneMap& map) { _facadeRef = map.Remap(_facadeRef); }

/* PARTS */

BoundedScale* FacadeObject::Part(int slot) const {
  // A slot out of range and an empty slot both give null.
  if (slot < 0 || slot >= kSlotCount) return nullptr;
  return m_elements[static_cast<std::size_t>(slot)].Get();
}

const char* FacadeObject::SlotSuffix(int slot) {
  static constexpr const char* kSuffixes[kSlotCount] = {"_LT", "_T",  "_RT", "_R", "_RB",
                                                        "_B",  "_LB", "_L",  "_C", "_SO"};
  return slot >= 0 && slot < kSlotCount ? kSuffixes[slot] : "";
}

void FacadeObject::InitElements() {
  if (inited) return;
  // Set before the setters run, so a call back into this method from within them returns at once
  // instead of starting over.
  inited = true;
  SetLTopCorner(lTopCorner.Get(), true);
  SetRTopCorner(rTopCorner.Get(), true);
  SetRBotCorner(rBotCorner.Get(), true);
  SetLBotCorner(lBotCorner.Get(), true);
  SetTopLine(topLine.Get(), true);
  SetBotLine(botLine.Get(), true);
  SetLeftLine(leftLine.Get(), true);
  SetRightLine(rightLine.Get(), true);
  SetCenter(center.Get(), true);
  SetSingleObject(singleObject.Get(), true);
}

// Puts a piece into a slot and lays the facade out again. A null object empties the slot and
// returns false without a new layout.
bool FacadeObject::SetElement(int slot, engine::SceneObject* go, bool keepSkinSize) {
  if (slot < 0 || slot >= kSlotCount) return false;
  BoundedScale* bs = HoldPiece(m_elements[static_cast<std::size_t>(slot)], go, SlotSuffix(slot), GetTransform());
  if (!bs) return false;
  // Has to come before UpdateAll, which rescales the piece to the grid and would wipe out its
  // authored size.
  if (keepSkinSize) LearnSizes(slot, bs->Scale());
  UpdateAll();
  return true;
}

void FacadeObject::LearnSizes(int slot, const Vector3& s) {
  // Row (0 top, 1 middle, 2 bottom) and column (0 left, 1 middle, 2 right) of each grid slot; the
  // single piece sets nothing.
  static constexpr int kRow[kSingle] = {0, 0, 0, 1, 2, 2, 2, 1, 1};
  static constexpr int kColumn[kSingle] = {0, 1, 2, 2, 2, 1, 0, 0, 1};
  if (slot < 0 || slot >= kSingle) return;
  // The row value is a height despite the array's name. Pieces of one row or column share a value,
  // so the last one learned wins: slot 3 writes the height of row 1 and the width of column 2.
  rowWidths[static_cast<std::size_t>(kRow[slot])] = s.y;
  colWidths[static_cast<std::size_t>(kColumn[slot])] = s.x;
}

bool FacadeObject::SetSingleObject(engine::SceneObject* go, bool keepSkinSize) {
  // Null leaves the present single piece alone, unlike SetElement, which empties the slot.
  if (!go) return false;
  // The slot holds this proxy, not the object itself. UpdateAll resets the rotation of what a slot
  // holds, so the object's own turn under the proxy survives.
  engine::SceneObject* proxy = engine::SceneObject::Create("SO_Proxy");
  proxy->GetTransform().SetParent(&GetTransform(), false);
  proxy->GetTransform().SetLocalPosition(Vector3::Zero());
  proxy->GetTransform().SetLocalRotation(Quaternion::Identity());
  go->GetTransform().SetParent(&proxy->GetTransform(), true);
  go->GetTransform().SetLocalPosition(Vector3::Zero());
  return SetElement(kSingle, proxy, keepSkinSize);
}

void FacadeObject::UpdateAll() {
  const float wl = LeftWidth(), wm = MidWidth(), wr = RightWidth();
  const float ht = TopHeight(), hm = MidHeight(), hb = BotHeight();
  // The root's origin is the centre of the middle cell, and the left column lies on the positive x
  // side. With widths 10, 80 and 20 the left centre is 40 + 5 = 45 and the right one -(40 + 10) =
  // -50.
  const float xl = wm / 2 + wl / 2, xr = -(wm / 2 + wr / 2);
  const float yt = hm / 2 + ht / 2, yb = -(hm / 2 + hb / 2);
  struct Cell {
    float x, y, w, h;
  };
  const Cell cells[kSlotCount] = {
      {xl, yt, wl, ht},  // LTopCorner
      {0, yt, wm, ht},   // TopLine
      {xr, yt, wr, ht},  // RTopCorner
      {xr, 0, wr, hm},   // RightLine
      {xr, yb, wr, hb},  // RBotCorner
      {0, yb, wm, hb},   // BotLine
      {xl, yb, wl, hb},  // LBotCorner
      {xl, 0, wl, hm},   // LeftLine
      {0, 0, wm, hm},    // Center
      {0, 0, Width(), Height()},
  };
  for (int slot = 0; slot < kSlotCount; ++slot) {
    BoundedScale* bs = Part(slot);
    if (!bs) continue;
    const Cell& c = cells[slot];
    // A hidden part has nothing to measure: it is shown while it is sized.
    engine::SceneObject& part = bs->GetSceneObject();
    const bool hidden = !part.ActiveSelf();
    if (hidden) part.SetActive(true);
    bs->Trs().SetLocalRotation(Quaternion::Identity());
    const Vector3 size = bs->Scale();
    // Pieces keep their own depth; only the single piece takes m_thickness, and only when that is
    // above zero.
    const float depth = slot == kSingle && m_thickness > 0 ? m_thickness : size.z;
    bs->SetScale(Vector3(c.w, c.h, depth));
    bs->SetLocalPosition(Vector3(c.x, c.y, bs->LocalPosition().z));
    // Hidden again, or a baked facade would show its pieces together with the merged mesh.
    if (hidden) part.SetActive(false);
  }
  // The middle plate sits on the centre piece, so it is placed once that piece has its new size.
  PlaceMiddlePlank();
}

void FacadeObject::SetActiveElements(bool active) {
  for (const auto& h : m_elements)
    if (BoundedScale* bs = h.Get()) bs->GetSceneObject().SetActive(active);
}

/* SIZES */

void FacadeObject::Width(float value) {
  // Done first because taking in the pieces learns their sizes and would overwrite a width set
  // before it.
  InitElements();
  // Only the middle column stretches. With MinWidth() at 30, a value of 100 leaves it 70, and a
  // value of 20 leaves it 0 rather than a negative width.
  const float mid = value - MinWidth();
  MidWidth(mid > 0 ? mid : 0);
  UpdateAll();
}

void FacadeObject::Height(float value) {
  InitElements();
  const float mid = value - MinHeight();
  MidHeight(mid > 0 ? mid : 0);
  UpdateAll();
}

float FacadeObject::Thickness() {
  InitElements();
  // This start value is also the result when no slot holds a piece.
  float deepest = kLowestFloat;
  for (const auto& h : m_elements)
    if (BoundedScale* bs = h.Get()) deepest = std::max(deepest, bs->Scale().z);
  return deepest;
}

void FacadeObject::SetThickness(float value) {
  InitElements();
  // Kept in a field so later layouts apply it again.
  m_thickness = value;
  UpdateAll();
}

/* PLACEMENT */

Vector3 FacadeObject::GetPosition() const {
  const engine::Transform& t = GetTransform();
  return t.GetPosition() - t.GetRight() * ((RightWidth() - LeftWidth()) / 2) -
         t.GetUp() * ((BotHeight() - TopHeight()) / 2);
}

// The inverse of GetPosition: the same offset is added, so the grid's centre lands on pos.
void FacadeObject::SetPosition(const Vector3& pos) {
  engine::Transform& t = GetTransform();
  t.SetPosition(pos + t.GetRight() * ((RightWidth() - LeftWidth()) / 2) +
                t.GetUp() * ((BotHeight() - TopHeight()) / 2));
}

void FacadeObject::SetPositionByBounds(const Vector3& pos) {
  const engine::Bounds local = UtilsObjectBounds::GetLocalBoundsOfObject(&GetSceneObject());
  engine::Transform& t = GetTransform();
  // The centre goes through the root's rotation and scale first, so the measured bounds, not the
  // grid, end up centred on pos.
  t.SetPosition(pos - t.TransformVector(local.center));
}

// Shifts the pieces so that their common bounds are centred on the root, which itself stays put.
// The next UpdateAll sets x and y from the grid again, so the shift in those axes lasts only until
// then.
void FacadeObject::FixRootPivot() {
  InitElements();
  std::vector<Vector3> points;
  for (const auto& h : m_elements)
    if (BoundedScale* bs = h.Get())
      for (const Vector3& corner : bs->GetCorners()) points.push_back(GetTransform().InverseTransformPoint(corner));
  if (points.empty()) return;
  const Vector3 c = UtilsBounds::BoundFromPoints(points).center;
  for (const auto& h : m_elements)
    if (BoundedScale* bs = h.Get()) bs->Trs().SetLocalPosition(bs->Trs().GetLocalPosition() - c);
}

/* BAKE */

engine::MeshFilter* FacadeObject::MF() const { return _mf.Get(); }
engine::MeshRenderer* FacadeObject::MR() const { return _mr.Get(); }

// Works in two stages: the parts of one material merge into one mesh, then those meshes become the
// submeshes of the result, so materials[i] belongs to submesh i. Pieces using two materials
// between them give two submeshes. The caller owns the returned mesh; on failure it gets null and
// an empty material list.
engine::Mesh* FacadeObject::Bake(std::vector<engine::Material*>& materials) {
  materials.clear();
  const engine::MeshFilter* own = _mf.Get();
  const engine::Matrix4x4 toRoot = GetTransform().GetWorldToLocalMatrix();
  // Groups by material identity: two materials of one name keep their own submeshes.
  std::vector<CombineContainer> groups;
  // Inactive children are included, since an earlier bake has hidden the pieces.
  for (engine::MeshFilter* mf : GetSceneObject().GetComponentsInChildren<engine::MeshFilter>(true)) {
    // Without skipping the root's own filter, the previous bake would be merged into the new one.
    if (mf == own || mf->GetSceneObject().CompareTag(kSkinIgnoreTag)) continue;
    engine::Mesh* mesh = mf->GetSharedMesh();
    const engine::Renderer* renderer = mf->GetSceneObject().GetComponent<engine::Renderer>();
    if (!mesh || !renderer) continue;
    // Vertices end up in the root's space, so the result does not depend on where the facade
    // stands.
    const engine::Matrix4x4 m = toRoot * mf->GetTransform().GetLocalToWorldMatrix();
    const std::vector<engine::Material*> mats = renderer->GetSharedMaterials();
    // A submesh without a material, or a material without a submesh, is left out.
    const int n = std::min(static_cast<int>(mats.size()), mesh->GetSubMeshCount());
    for (int i = 0; i < n; ++i) {
      engine::Material* mat = mats[static_cast<std::size_t>(i)];
      if (!mat) continue;
      auto it =
          std::find_if(groups.begin(), groups.end(), [mat](const CombineContainer& g) { return g.m_mat.Get() == mat; });
      if (it == groups.end()) {
        groups.push_back({{}, mat});
        // Taken anew because push_back may invalidate the iterator.
        it = groups.end() - 1;
      }
      it->m_combs.push_back(engine::CombineInstance{mesh, i, m});
    }
  }
  std::vector<engine::CombineInstance> parts;
  std::vector<engine::Mesh*> temporary;
  bool refused = false;
  for (const CombineContainer& g : groups) {
    engine::Mesh* groupMesh = engine::Mesh::Create(GetSceneObject().GetName() + "_group");
    temporary.push_back(groupMesh);
    if (!groupMesh->CombineMeshes(g.m_combs, true, true)) {
      refused = true;
      break;
    }
    // Identity, as the group's vertices are already in the root's space.
    parts.push_back(engine::CombineInstance{groupMesh, 0, engine::Matrix4x4::Identity()});
    materials.push_back(g.m_mat.Get());
  }
  engine::Mesh* result = nullptr;
  if (!refused) {
    result = engine::Mesh::Create("mesh_" + GetSceneObject().GetName());
    if (!result->CombineMeshes(parts, false, false)) {
      engine::Object::DestroyImmediate(result);
      result = nullptr;
    }
  }
  // Freed only after the final merge has read them, and on failure as well.
  for (engine::Mesh* m : temporary) engine::Object::DestroyImmediate(m);
  if (!result) materials.clear();
  return result;
}

void FacadeObject::Rebake() {
  engine::SceneObject& go = GetSceneObject();
  if (!_mf.Get()) {
    _mf = go.GetComponent<engine::MeshFilter>();
    if (!_mf.Get()) _mf = go.AddComponent<engine::MeshFilter>();
  }
  if (!_mr.Get()) {
    _mr = go.GetComponent<engine::MeshRenderer>();
    if (!_mr.Get()) _mr = go.AddComponent<engine::MeshRenderer>();
  }
  std::vector<engine::Material*> materials;
  // Baked before the old mesh is dropped or the pieces are hidden, so a failure can still fall
  // back to the pieces.
  engine::Mesh* mesh = Bake(materials);
  engine::MeshFilter* mf = _mf.Get();
  if (!mesh) {
    engine::Log::Error("Facade " + go.GetName() + " could not be baked; its parts stay shown");
    // The previous bake has the old size: the parts alone show the facade.
    DropOwnBake();
    SetActiveElements(true);
    return;
  }
  // Larger meshes are used unwelded.
  if (static_cast<long long>(mesh->GetVertexCount()) <= m_iMaxVerticesForOptimize)
    MeshOptimizer::WeldMeshHoles(mesh, kWeldTolerance);
  SetActiveElements(false);
  // Has to come before the new mesh is set, since it destroys the mesh the filter holds; it also
  // clears ownsBake_, which is why the flag is raised afterwards.
  DropOwnBake();
  mf->SetSharedMesh(mesh);
  ownsBake_ = true;
  _mr->SetSharedMaterials(materials);
}

void FacadeObject::OnBeforeBakingToAssets() {
  const engine::MeshFilter* mf = _mf.Get();
  if (engine::Mesh* mesh = mf ? mf->GetSharedMesh() : nullptr)
    MeshOptimizer::OptimizeIntersectedVertices(mesh, kWeldTolerance);
}

void FacadeObject::DropOwnBake() {
  engine::MeshFilter* mf = _mf.Get();
  if (!mf) return;
  // A copied facade shares its original's bake until it bakes itself.
  if (engine::Mesh* old = mf->GetSharedMesh(); old && ownsBake_) engine::Object::DestroyImmediate(old);
  mf->SetSharedMesh(nullptr);
  ownsBake_ = false;
}

/* MIDDLE PLATE */

void FacadeObject::SetMiddlePlankMaterial(engine::Material* mat) {
  if (!m_middlePlank.Get()) CreateMiddlePlank();
  if (engine::Renderer* r = m_middlePlank.Get()) r->SetSharedMaterial(mat);
}

void FacadeObject::CreateMiddlePlank() {
  engine::SceneObject* quad = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Quad);
  // Keeps the plate out of Bake, so it can have its own material and stay visible when the pieces
  // are hidden.
  quad->SetTag(kSkinIgnoreTag);
  quad->GetTransform().SetParent(&GetTransform(), false);
  m_middlePlank = quad->GetComponent<engine::Renderer>();
  PlaceMiddlePlank();
  // Starts at half the middle cell: 80 by 40 gives a plate of 40 by 20.
  SizeMiddlePlank(MidWidth() * 0.5f, MidHeight() * 0.5f);
}

void FacadeObject::SizeMiddlePlank(float sx, float sy) {
  engine::Renderer* plate = m_middlePlank.Get();
  BoundedScale* c = Center();
  if (!plate || !c) return;
  const Vector3 size = c->Scale();
  plate->GetTransform().SetLocalScale(
      Vector3(std::clamp(sx, 0.0f, std::max(size.x, 0.0f)), std::clamp(sy, 0.0f, std::max(size.y, 0.0f)), 1));
}

void FacadeObject::PlaceMiddlePlank() {
  engine::Renderer* plate = m_middlePlank.Get();
  BoundedScale* c = Center();
  if (!plate || !c) return;
  engine::Transform& t = plate->GetTransform();
  // Lifts the plate just off the centre piece's surface, so the two do not share a plane: a depth
  // of 0.02 gives 0.01 + 0.001 = 0.011.
  t.SetLocalPosition(c->LocalPosition() + Vector3(0, 0, c->Scale().z / 2 + 0.001f));
  t.SetLocalRotation(Quaternion::Euler(0, 180, 0));
  const Vector3 s = t.GetLocalScale();
  // Applies the present size again so the limits follow the centre piece. A plate 40 wide shrinks
  // to 30 with a centre of 30 and stays 30 when the centre grows back.
  SizeMiddlePlank(s.x, s.y);
}

/* HANDLE */

void FacadeObject::AttachHandleObject(HandleObject* handleObject) {
  HandleObjectRef = handleObject;
  if (handleObject) handleObject->AttachToFacade(&GetTransform());
}

void FacadeObject::OnDestroy() {
  if (HandleObject* handle = HandleObjectRef.Get()) handle->DetachFromCurrentFacade(&GetTransform());
}

void FacadeObject::OnCloned(const engine::CloneMap& map) {
  // A handle to a part that is left out here would still point into the original, and resizing the
  // copy would then change the original's piece.
  _mf = map.Remap(_mf);
  _mr = map.Remap(_mr);
  singleObject = map.Remap(singleObject);
  for (auto* h :
       {&lTopCorner, &rTopCorner, &lBotCorner, &rBotCorner, &center, &topLine, &botLine, &leftLine, &rightLine})
    *h = map.Remap(*h);
  for (auto& h : m_elements) h = map.Remap(h);
  m_middlePlank = map.Remap(m_middlePlank);
  FacadeADRef = map.Remap(FacadeADRef);
  // The copy's handle and baked mesh belong to the original.
  HandleObjectRef.Reset();
  ownsBake_ = false;
}

// Swaps the object in a slot: the old one is destroyed, the new one gets a BoundedScale if it has
// none, the name suffix and the parent. The single piece's proxy becomes "SO_Proxy_SO".
BoundedScale* HoldPiece(engine::Handle<BoundedScale>& held, engine::SceneObject* go, const std::string& suffix,
                        engine::Transform& parent) {
  if (BoundedScale* old = held.Get()) {
    engine::SceneObject* oldObject = &old->GetSceneObject();
    held.Reset();
    // Passing the object already held must not destroy it, as it is used again below.
    if (oldObject != go) engine::Object::DestroyImmediate(oldObject);
  }
  if (!go) return nullptr;
  BoundedScale* bs = go->GetComponent<BoundedScale>();
  if (!bs) bs = go->AddComponent<BoundedScale>();
  go->SetName(go->GetName() + suffix);
  held = bs;
  go->GetTransform().SetParent(&parent, false);
  return bs;
}

}  // namespace DuduverudIzeriv::Facade
