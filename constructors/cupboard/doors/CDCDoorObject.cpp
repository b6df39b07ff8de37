/*
 * Builds one sliding door out of scene objects, keeps its parts laid out, gives them materials and
 * moves its panels to and from records. The scale of the box is the one store of the door's size,
 * so UpdateSize scales the box first and the handle, frame and panel layout then read that size
 * back. A changed panel count destroys the panels and dividers and makes new ones, after which
 * materials have to be applied again. Laying out the panels also refreshes their texture
 * rectangles and asks the owning set to spread shared textures across its doors.
 */
#include "constructors/cupboard/doors/CDCDoorObject.h"

#include <string>

#include "constructors/cupboard/doors/CDCDoorAnimation.h"
#include "constructors/cupboard/doors/CDCDoorSegment.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv::Cupboard::Doors {

using engine::SceneObject;
using engine::Vector3;

/* BARS */

CDCDoorObject::Border::Border(CDCDoorObject& door, const SceneObject* templateObject) : parentDoor(&door) {
  SceneObject* bar = nullptr;
  if (templateObject) {
    bar = SceneObject::Instantiate(*templateObject);
    bar->SetName(templateObject->GetName());
  } else {
    bar = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
    bar->SetName("DoorBorder");
  }
  bar->GetTransform().SetParent(&door.GetTransform(), false);
  bs = bar->AddComponent<BoundedScale>();
  // Children are searched too, since a template may carry its renderer below its top object.
  renderer = bar->GetComponentInChildren<engine::Renderer>(true);
}

// The margin becomes the bar's height: UpdateSegments passes the gap between two panels, so a
// divider fills that gap exactly.
void CDCDoorObject::Border::UpdatePosition(float y, float z, float margin, float width, float depth) {
  UpdatePosition(Vector3(0, y, z), Vector3(width, margin, depth));
}

void CDCDoorObject::Border::UpdatePosition(const Vector3& position, const Vector3& scale) {
  BoundedScale* b = bs.Get();
  if (!b) return;
  b->SetScale(scale);
  b->SetLocalPosition(position);
}

// The bar is reached through its BoundedScale handle, so a second call finds nothing and does
// nothing.
void CDCDoorObject::Border::Destroy() {
  if (SceneObject* bar = Object()) engine::Object::DestroyImmediate(bar);
}

BoundedScale* CDCDoorObject::Border::Bs() const { return bs.Get(); }
engine::Renderer* CDCDoorObject::Border::Renderer() const { return renderer.Get(); }
SceneObject* CDCDoorObject::Border::Object() const {
  const BoundedScale* b = bs.Get();
  return b ? &b->GetSceneObject() : nullptr;
}

// A copied bar still holds handles into the source door. Without the swap, laying out the copy
// would move the source's bars.
void CDCDoorObject::Border::Remap(const engine::CloneMap& map) {
  parentDoor = map.Remap(parentDoor);
  bs = map.Remap(bs);
  renderer = map.Remap(renderer);
}

/* THE DOOR */

void CDCDoorObject::OnCloned(const engine::CloneMap& map) {
  // Bake depends on these swaps to get a door that stands on its own. The parent constructor and
  // the stored materials are not remapped here.
  doorBox = map.Remap(doorBox);
  m_boxColl = map.Remap(m_boxColl);
  doorRenderer = map.Remap(doorRenderer);
  m_doorAnim = map.Remap(m_doorAnim);
  handle = map.Remap(handle);
  for (Border& b : outerBorders) b.Remap(map);
  for (Border& b : innerBorders) b.Remap(map);
  for (auto& s : segments) s = map.Remap(s);
}

bool CDCDoorObject::Gone() const { return IsDestroyed(); }

void CDCDoorObject::Initialize(int index, CupboardDoorsConstuctor* parentConstr) {
  // A filled box handle marks a door that is already built; without this test a second call would
  // add another box, slide and body.
  if (Gone() || !doorBox.IsNull()) return;
  GetSceneObject().SetName("CDC_DOOR_" + std::to_string(index));
  SceneObject* box = BoxAreaManager::CreateBoxPrimitive("Untagged", 0, nullptr, true);
  box->GetTransform().SetParent(&GetTransform(), false);
  doorBox = box;
  m_boxColl = box->GetComponent<engine::BoxCollider>();
  doorRenderer = box->GetComponent<engine::Renderer>();
  m_doorAnim = GetSceneObject().AddComponent<CDCDoorAnimation>();
  GetSceneObject().AddComponent<engine::Rigidbody>()->SetKinematic(true);
  CreateOuterBorders();
  // This runs before the parent and xPos are set, so the layout inside it skips the set-wide
  // texture pass and computes the rectangles for column 0. The next UpdateSize recomputes them
  // with the real index.
  SetSegmentsCount(4);
  m_parentConstructor = parentConstr;
  xPos = index;
}

// UpdateOuterBorders addresses the bars by position in the list, so their number and order must
// match what it expects.
void CDCDoorObject::CreateOuterBorders() {
  for (Border& b : outerBorders) b.Destroy();
  outerBorders.clear();
  for (int i = 0; i < 4; ++i) outerBorders.emplace_back(*this);
}

// Only creates the panel's object and records it. SetSegmentsCount then initialises the panel and
// gives it its share, so a panel added by a direct call has no quad yet.
CDCDoorSegment* CDCDoorObject::AddSegment() {
  SceneObject* panel = SceneObject::Create("DoorSegment " + std::to_string(segments.size()));
  panel->GetTransform().SetParent(&GetTransform(), false);
  CDCDoorSegment* segment = panel->AddComponent<CDCDoorSegment>();
  segments.emplace_back(segment);
  return segment;
}

void CDCDoorObject::SetSegmentsCount(int count) {
  if (Gone()) return;
  const int n = count < 0 ? 0 : count;
  // An unchanged count keeps the existing panels with their shares and materials.
  if (n == SegmentsCount()) return;
  for (const auto& s : segments)
    if (CDCDoorSegment* segment = s.Get()) engine::Object::DestroyImmediate(&segment->GetSceneObject());
  for (Border& b : innerBorders) b.Destroy();
  segments.clear();
  innerBorders.clear();
  for (int i = 0; i < n; ++i) AddSegment();
  for (int i = 0; i + 1 < n; ++i) innerBorders.emplace_back(*this);
  for (const auto& s : segments)
    if (CDCDoorSegment* segment = s.Get()) {
      segment->Initialize(*this);
      // Equal shares to start with: 4 panels get 0.25 each.
      segment->proportion = 1.0f / static_cast<float>(n);
    }
  UpdateSegments(SegmentMargin, BorderDepth);
}

void CDCDoorObject::SetSegmentsCountAndUpdateMaterial(int count) {
  SetSegmentsCount(count);
  if (Gone()) return;
  // New panels and dividers start without the door's materials, so the remembered ones are applied
  // again. Each setter ignores null, which covers a material that was never given.
  SetDoorMaterial(boxMaterial.Get());
  SetSegmentsMaterial(currentSegmentMaterial.Get(), currentSegmentOffset.x, currentSegmentOffset.y);
  SetBordersMaterial(bordersMaterial.Get());
}

void CDCDoorObject::UpdateSize(const Vector3& moveDirection, float width, float height, float depth,
                               const Vector3& startPos) {
  if (Gone()) return;
  GetTransform().SetLocalPosition(startPos);
  GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  // The box must be scaled before the calls below, because Width, Height and Depth read this
  // scale.
  if (SceneObject* box = doorBox.Get()) box->GetTransform().SetLocalScale(Vector3(width, height, depth));
  if (CDCDoorAnimation* anim = m_doorAnim.Get()) {
    // A full slide covers exactly one door width, which brings the door over its neighbour's
    // place.
    anim->moveVector = moveDirection * width;
    anim->startPos = startPos;
  }
  UpdateHandle();
  UpdateOuterBorders();
  UpdateSegments(SegmentMargin, BorderDepth);
}

float CDCDoorObject::Width() const {
  const SceneObject* box = doorBox.Get();
  return box ? box->GetTransform().GetLocalScale().x : 0.0f;
}

float CDCDoorObject::Height() const {
  const SceneObject* box = doorBox.Get();
  return box ? box->GetTransform().GetLocalScale().y : 0.0f;
}

float CDCDoorObject::Depth() const {
  const SceneObject* box = doorBox.Get();
  return box ? box->GetTransform().GetLocalScale().z : 0.0f;
}

void CDCDoorObject::UpdateOuterBorders() {
  if (Gone() || outerBorders.size() < 4) return;
  // The bars' backs touch the front face of the box. With a depth of 0.02, z is -0.01 - 0.005 =
  // -0.015.
  const float w = Width(), h = Height(), z = -Depth() / 2 - BorderDepth / 2;
  // The horizontal bars are shortened by two bar widths to fit between the uprights: on a door 1
  // wide they are 0.94 long, and the uprights stand at x = ±0.485.
  const Vector3 across(w - 2 * BorderWidth, BorderWidth, BorderDepth), upright(BorderWidth, h, BorderDepth);
  outerBorders[0].UpdatePosition(Vector3(0, h / 2 - BorderWidth / 2, z), across);
  outerBorders[1].UpdatePosition(Vector3(0, BorderWidth / 2 - h / 2, z), across);
  outerBorders[2].UpdatePosition(Vector3(w / 2 - BorderWidth / 2, 0, z), upright);
  outerBorders[3].UpdatePosition(Vector3(BorderWidth / 2 - w / 2, 0, z), upright);
}

// Stacks the panels downwards from the door's top edge. Panel heights are derived from
// SegmentMargin, so the margin passed in has to equal it for the stack to fill the door.
void CDCDoorObject::UpdateSegments(float margin, float borderDepth) {
  if (Gone()) return;
  const std::vector<CDCDoorSegment*> panels = Segments();
  const std::size_t n = panels.size();
  if (n == 0) return;
  const float w = Width(), h = Height(), d = Depth();
  // The quads sit slightly in front of the box, since coplanar faces would flicker.
  const float z = -d / 2 - 0.001f;
  if (n == 1) {
    panels[0]->UpdateSegment(w, 0, z);
  } else {
    float y = h / 2;
    for (std::size_t k = 0; k < n; ++k) {
      const float hk = panels[k]->Height();
      // Here y goes from the panel's top gap to its centre. For height 2.1 and four equal panels
      // of 0.5: 1.05 - 0.27 = 0.78, the divider lands at 0.52, and y ends on the panel's lower
      // edge at 0.53, ready for the next one.
      y -= hk / 2 + margin;
      panels[k]->UpdateSegment(w, y, z);
      // The last panel has no divider below it. Dividers span the full width and so cross the
      // uprights; being 0.001 thinner keeps their front faces from coinciding with the frame's.
      if (k + 1 < n && k < innerBorders.size())
        innerBorders[k].UpdatePosition(y - (margin / 2 + hk / 2), -d / 2 - borderDepth / 2, margin, w, borderDepth - 0.001f);
      y -= hk / 2;
    }
  }
  UpdateSegmentsTexturesRects();
  // A texture may span several doors, so a changed panel here can alter the tiling on the others.
  if (CupboardDoorsConstuctor* set = ParentConstructor()) set->UpdateAllDoorSegmentsTextures();
}

// Walks from the bottom panel up, because the rectangles' y grows upwards while the list runs top
// first. Shares 0.5, 0.3, 0.2 get the y offsets 0.5, 0.2 and 0.
void CDCDoorObject::UpdateSegmentsTexturesRects() {
  float s = 0;
  const std::vector<CDCDoorSegment*> panels = Segments();
  for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
    (*it)->UpdateTextureRect(static_cast<float>(xPos), s);
    s += (*it)->proportion;
  }
}

void CDCDoorObject::UpdateHandle() {
  BoundedScale* h = handle.Get();
  if (!h) return;
  const Vector3 size = h->Scale();
  // Places the handle against the inner edge of the upright on its side. A door 0.8 wide with a
  // handle 0.04 wide gives x = ±(0.4 - 0.02 - 0.03) = ±0.35.
  h->SetLocalPosition(Vector3(Width() / 2 * handleSign - handleSign * (size.x / 2 + BorderWidth), 0, -size.z / 2));
}

void CDCDoorObject::SetHandle(const SceneObject* templateObject, float sign) {
  if (Gone()) return;
  if (BoundedScale* old = handle.Get()) engine::Object::DestroyImmediate(&old->GetSceneObject());
  handle.Reset();
  if (!templateObject) return;
  SceneObject* copy = SceneObject::Instantiate(*templateObject);
  BoundedScale* bs = copy->AddComponent<BoundedScale>();
  copy->GetTransform().SetParent(&GetTransform(), false);
  copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  handle = bs;
  // Kept so that UpdateHandle can find the same side again after each resize.
  handleSign = sign;
  UpdateHandle();
}

engine::Material* CDCDoorObject::SetDoorMaterial(engine::Material* material) {
  engine::Renderer* r = doorRenderer.Get();
  // With nothing to apply, the caller still gets the copy in use, if there is one.
  if (Gone() || !r || !material) return boxMaterial.Get();
  r->SetSharedMaterial(material);
  boxMaterial = r->GetMaterial();
  return boxMaterial.Get();
}

std::vector<engine::Material*> CDCDoorObject::SetBordersMaterial(engine::Material* material) {
  std::vector<engine::Material*> copies;
  if (Gone() || !material) return copies;
  // Remembers the material as given, not a bar's copy, so that dividers made later can start from
  // it.
  bordersMaterial = material;
  for (const Border& b : AllBorders())
    if (engine::Renderer* r = b.Renderer()) {
      r->SetSharedMaterial(material);
      copies.push_back(r->GetMaterial());
    }
  return copies;
}

void CDCDoorObject::SetSegmentsMaterial(engine::Material* mat, float tilingX, float offsetX) {
  if (Gone() || !mat) return;
  currentSegmentMaterial = mat;
  currentSegmentOffset = engine::Vector2(tilingX, offsetX);
  const std::vector<CDCDoorSegment*> panels = Segments();
  // The panels form a chain: the first starts from the given material and each later one from the
  // copy before it. Tiling is written to the copies only, so the given material stays unchanged.
  engine::Material* next = mat;
  for (CDCDoorSegment* panel : panels) {
    panel->SetMaterial(next);
    engine::Renderer* r = panel->quadRenderer.Get();
    engine::Material* copy = r ? r->GetMaterial() : nullptr;
    if (!copy) continue;
    copy->SetMainTextureScale(engine::Vector2(tilingX, 1));
    copy->SetMainTextureOffset(engine::Vector2(offsetX, 1));
    next = copy;
  }
  // Each panel's container knows exactly the door's other panels.
  for (CDCDoorSegment* panel : panels) {
    MaterialContainer* own = panel->MatContainer();
    if (!own) continue;
    // Cleared first so that links to containers from an earlier call do not pile up.
    own->ClearRelatedMaterials();
    for (CDCDoorSegment* other : panels)
      if (other != panel && other->MatContainer()) own->AddRelatedMaterials(other->MatContainer());
  }
}

void CDCDoorObject::SetSegmentsTexture(engine::Texture* texture) {
  for (CDCDoorSegment* panel : Segments())
    if (engine::Material* m = panel->Material()) m->SetMainTexture(texture);
}

void CDCDoorObject::SetSegmentsTexture(TextureContainer* texture) {
  for (CDCDoorSegment* panel : Segments())
    if (MaterialContainer* c = panel->MatContainer()) c->SetTextureContainer(texture, false);
}

// Switches the frame bars only; the dividers between the panels keep their state.
void CDCDoorObject::SetKorvetSystem(bool enableBorders) {
  for (const Border& b : outerBorders)
    if (SceneObject* bar = b.Object()) bar->SetActive(enableBorders);
}

void CDCDoorObject::SetDalvaSystem() { SetKorvetSystem(true); }

Serialization::CupboardDoorData CDCDoorObject::Serialize() const {
  Serialization::CupboardDoorData data;
  // Panels are written top first, the order in which Deserialize assigns them again.
  for (const CDCDoorSegment* panel : Segments()) data.segments.push_back(panel->Serialize());
  return data;
}

void CDCDoorObject::Deserialize(const Serialization::CupboardDoorData& cdd) {
  if (Gone()) return;
  std::size_t entries = cdd.segments.size();
  if (entries > kMaxRecordSegments) {
    engine::Log::Error("A sliding door's record lists " + std::to_string(entries) + " panels; the first " +
                       std::to_string(kMaxRecordSegments) + " are read");
    entries = kMaxRecordSegments;
  }
  SetSegmentsCount(static_cast<int>(entries));
  const std::vector<CDCDoorSegment*> panels = Segments();
  for (std::size_t k = 0; k < panels.size() && k < cdd.segments.size(); ++k) {
    // The share is written directly, because Height(value) would rescale the other panels while
    // they are still being filled in. No layout follows here, so the caller has to run one.
    panels[k]->proportion = cdd.segments[k].proportion;
    if (MaterialContainer* c = panels[k]->MatContainer()) c->Deserialize(&cdd.segments[k].material);
  }
}

// Cloning calls OnCloned, which ties the copy to its own parts. A gone door gives null, which
// callers must expect.
CDCDoorObject* CDCDoorObject::Bake(engine::Transform& parent) const {
  if (Gone()) return nullptr;
  SceneObject* copy = SceneObject::Instantiate(GetSceneObject(), &parent);
  copy->SetActive(true);
  return copy->GetComponent<CDCDoorObject>();
}

// The returned bars are copies of the handle holders, so they still act on the door's real bars.
std::vector<CDCDoorObject::Border> CDCDoorObject::AllBorders() const {
  std::vector<Border> all = outerBorders;
  all.insert(all.end(), innerBorders.begin(), innerBorders.end());
  return all;
}

// Drops handles whose panel is gone, so the result can be shorter than SegmentsCount and its
// pointers can be used without a null test.
std::vector<CDCDoorSegment*> CDCDoorObject::Segments() const {
  std::vector<CDCDoorSegment*> out;
  out.reserve(segments.size());
  for (const auto& s : segments)
    if (CDCDoorSegment* segment = s.Get()) out.push_back(segment);
  return out;
}

CDCDoorAnimation* CDCDoorObject::DoorAnim() const { return m_doorAnim.Get(); }

// Null until Initialize has stored the owner; callers then skip the set-wide work.
CupboardDoorsConstuctor* CDCDoorObject::ParentConstructor() const {
  return dynamic_cast<CupboardDoorsConstuctor*>(m_parentConstructor.Get());
}

// The first frame bar stands for all of them, as SetBordersMaterial gives every bar the same
// source material.
engine::Material* CDCDoorObject::DoorBorderMaterial() const {
  if (outerBorders.empty()) return nullptr;
  const engine::Renderer* r = outerBorders.front().Renderer();
  return r ? r->GetSharedMaterial() : nullptr;
}

}  // namespace DuduverudIzeriv::Cupboard::Doors
