/*
 * Holds one panel's share of the door height and turns it into metres, quad size and texture
 * placement on demand. Heights are not stored: they are computed from the share and the door's
 * current size, so a resized door keeps its proportions. Setting a height flows from this panel to
 * its siblings' shares and then back to the door, which lays out all its panels. Initialize has to
 * run first, since the quad, the material container and the link to the door come from it.
 */
#include "constructors/cupboard/doors/CDCDoorSegment.h"

#include <algorithm>

#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/records/ConstructorRecords.h"

namespace DuduverudIzeriv::Cupboard::Doors {

// Written out because the unique_ptr member rules out a default copy. The init flag is copied too,
// so Initialize does nothing on a copy, and the handles point at the source's objects until
// OnCloned swaps them.
CDCDoorSegment::CDCDoorSegment(const CDCDoorSegment& other)
    : engine::Component(other),
      lockHeight(other.lockHeight),
      quadGO(other.quadGO),
      quadRenderer(other.quadRenderer),
      parentDoor(other.parentDoor),
      matContainer(other.matContainer ? std::make_unique<MaterialContainer>(*other.matContainer) : nullptr),
      init(other.init),
      proportion(other.proportion),
      textureRect(other.textureRect) {}

CDCDoorSegment::~CDCDoorSegment() = default;

void CDCDoorSegment::OnCloned(const engine::CloneMap& map) {
  quadGO = map.Remap(quadGO);
  quadRenderer = map.Remap(quadRenderer);
  parentDoor = map.Remap(parentDoor);
}

void CDCDoorSegment::Initialize(CDCDoorObject& door) {
  if (init) return;
  init = true;
  parentDoor = &door;
  engine::SceneObject* quad = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Quad);
  quad->GetTransform().SetParent(&GetTransform(), false);
  quadGO = quad;
  engine::Renderer* r = quad->GetComponent<engine::Renderer>();
  quadRenderer = r;
  // The container wraps the renderer's own material, so edits through it show on this panel.
  matContainer = std::make_unique<MaterialContainer>(r ? r->GetMaterial() : nullptr);
}

void CDCDoorSegment::UpdateSegment(float width, float y, float z) {
  // Only the quad is scaled; the panel object is just moved. Height() depends on the door's box,
  // which must already have its new size.
  if (engine::SceneObject* quad = quadGO.Get()) quad->GetTransform().SetLocalScale(engine::Vector3(width, Height(), 1));
  GetTransform().SetLocalPosition(engine::Vector3(0, y, z));
}

void CDCDoorSegment::SetMaterial(engine::Material* mat) {
  engine::Renderer* r = quadRenderer.Get();
  if (!r || !mat) return;
  r->SetSharedMaterial(mat);
  // The container must follow the renderer to its new copy, or later texture changes would go to
  // the old material.
  if (matContainer) matContainer->SetMaterial(r->GetMaterial());
}

void CDCDoorSegment::SetTexutre(TextureContainer* texture, bool applyToGroup) {
  if (matContainer) matContainer->SetTextureContainer(texture, applyToGroup);
  if (!applyToGroup) return;
  // The siblings are called with false because this loop already reaches each of them.
  if (CDCDoorObject* door = parentDoor.Get())
    for (CDCDoorSegment* other : door->Segments())
      if (other != this && other->matContainer) other->matContainer->SetTextureContainer(texture, false);
}

void CDCDoorSegment::SetHeight(float val, int index, bool toAll) {
  // The set calls Height(value) on its panels, not this method, so the request does not loop.
  // Without a door or a set it falls through and changes this panel alone.
  if (toAll) {
    CDCDoorObject* door = parentDoor.Get();
    if (CupboardDoorsConstuctor* set = door ? door->ParentConstructor() : nullptr) {
      set->SetAllDoorsSegmemntHeight(index, val);
      return;
    }
  }
  Height(val);
}

void CDCDoorSegment::UpdateTextureRect(float xOffset, float yOffset) { textureRect = engine::Rect(xOffset, yOffset, 1, proportion); }

void CDCDoorSegment::Proportion(float value) { proportion = engine::Mathf::Clamp01(value); }

// The height left once the gaps are taken off: a door of 2.1 with four panels has five gaps of
// 0.02, leaving 2.0.
float CDCDoorSegment::MaxHeight() const {
  const CDCDoorObject* door = parentDoor.Get();
  return door ? door->Height() - door->AllSegmentsMarginsHeight() : 0.0f;
}

// The height each panel would have with equal shares, whatever the current shares are.
float CDCDoorSegment::ProportionalHeight() const {
  const CDCDoorObject* door = parentDoor.Get();
  const int n = door ? door->SegmentsCount() : 0;
  return n > 0 ? MaxHeight() / static_cast<float>(n) : 0.0f;
}

float CDCDoorSegment::Height() const { return proportion * MaxHeight(); }

void CDCDoorSegment::Height(float value) {
  const float max = MaxHeight();
  // A door with no usable height gives share 0 instead of dividing by zero or a negative number.
  proportion = max > 0 ? engine::Mathf::Clamp01(value / max) : 0.0f;
  SetOthersSegmentsHeight();
  if (CDCDoorObject* door = parentDoor.Get()) door->UpdateSegments(CDCDoorObject::SegmentMargin, CDCDoorObject::BorderDepth);
}

// Limits this share to what the locked panels leave and scales the other unlocked ones by a common
// factor, which keeps their ratio. With four shares of 0.25, one of them locked, and this one set
// to 0.5: available is 0.75, rest 0.25, free 0.5, so the other two drop to 0.125 each.
void CDCDoorSegment::SetOthersSegmentsHeight() {
  CDCDoorObject* door = parentDoor.Get();
  if (!door) return;
  float locked = 0, free = 0;
  const std::vector<CDCDoorSegment*> all = door->Segments();
  for (const CDCDoorSegment* s : all) {
    if (s == this) continue;
    (s->lockHeight ? locked : free) += s->proportion;
  }
  const float available = engine::Mathf::Clamp01(1 - locked);
  proportion = engine::Mathf::Clamp01(std::min(std::max(proportion, 0.0f), available));
  const float rest = engine::Mathf::Clamp01(available - proportion);
  if (free == 0 || rest == 0) return;
  for (CDCDoorSegment* s : all)
    if (s != this && !s->lockHeight) s->proportion = engine::Mathf::Clamp01(rest / free * s->proportion);
}

engine::Material* CDCDoorSegment::Material() const {
  const engine::Renderer* r = quadRenderer.Get();
  return r ? r->GetSharedMaterial() : nullptr;
}

engine::Texture* CDCDoorSegment::Texture() const {
  const engine::Material* m = Material();
  return m ? m->GetMainTexture() : nullptr;
}

// The texture rectangle is left out because the door's layout computes it again.
Serialization::CupboardDoorSegmentData CDCDoorSegment::Serialize() const {
  Serialization::CupboardDoorSegmentData data;
  data.proportion = proportion;
  if (matContainer) data.material = *matContainer;
  return data;
}

}  // namespace DuduverudIzeriv::Cupboard::Doors
