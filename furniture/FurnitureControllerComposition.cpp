// FurnitureController: the children of composites, the size and the typed position and rotation.

#include <algorithm>

#include "catalog/model/FurnitureElement.h"
#include "core/utils/UIExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

namespace {

// Exists is checked besides the address, since a new object may be created where a destroyed one
// stood and would otherwise pass for it.
bool Listed(const std::vector<engine::Handle<FurnitureController>>& list, const FurnitureController* fc) {
  return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Raw() == fc && h.Exists(); });
}

// Both texts go through the same normalisation, so neither side's spelling decides the match
// alone.
bool ContainsIgnoreCase(const std::string& text, const std::string& part) {
  return UIExtensions::MaterialName(text).find(UIExtensions::MaterialName(part)) != std::string::npos;
}

}  // namespace

/* COMPOSITION */

void FurnitureController::SetChilds() {
  // The list is built once. Transform children added later are not picked up here but have to come
  // through AttachChild or AddChild.
  if (!childs.empty()) return;
  engine::Transform& own = GetTransform();
  for (std::size_t i = 0; i < own.GetChildCount(); ++i) {
    engine::SceneObject& child = own.GetChild(i)->GetSceneObject();
    FurnitureController* fc = child.GetComponent<FurnitureController>();
    // A direct child without a controller gets one, so the list covers the direct children in
    // transform order.
    if (!fc) fc = child.AddComponent<FurnitureController>();
    childs.emplace_back(fc);
  }
}

// Pairs children with catalog elements by looking for the element's name inside the scene object's
// name. The first hit wins, so order matters when names nest: for a child "Base 60", an element
// "Base" listed before "Base 60" is taken.
void FurnitureController::InitChildsFurniture(const std::vector<FurnitureElement*>* elements) {
  if (!elements) return;
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    if (!child) continue;
    const std::string& childName = child->GetSceneObject().GetName();
    FurnitureElement* element = nullptr;
    for (FurnitureElement* e : *elements)
      if (e && childName.find(e->NameWithoutSubcatatlogName()) != std::string::npos) {
        element = e;
        break;
      }
    if (!element) continue;
    child->SetFurniture(element);
    // An element without a size of its own leaves the child measured by its room object. Only
    // currentSize is written; nothing is rescaled.
    if (element->size.IsZero())
      if (IFurnitureRoomObject* ro = child->GetRoomObject())
        child->currentSize.SetSize(ro->FacialHeight(), ro->FacialWidth(), ro->FacialDepth());
  }
}

// Fills gaps only: a child item that already has a calculator keeps it. Children need their items
// first, so this belongs after InitChildsFurniture.
void FurnitureController::SetChildsFurnitureCalculator() {
  if (!furnitureModel) return;
  for (const auto& h : childs)
    if (FurnitureController* child = h.Get(); child && child->furnitureModel && !child->furnitureModel->furnitureCalculator)
      child->furnitureModel->furnitureCalculator = furnitureModel->furnitureCalculator;
}

// Does the full joining: link to the parent, hand down materials and milling, list the child,
// notify. Attaching a listed child again repeats all this but adds no second entry.
void FurnitureController::AttachChild(FurnitureController* fc, bool updateMaterials) {
  if (!fc) return;
  fc->parent = this;
  fc->attached_ = true;
  fc->InitChild(materialPresets);
  fc->InitChild(millingPressets);
  // The child takes over the root's additional parts with the additional-part component.
  if (!Listed(childs, fc)) childs.emplace_back(fc);
  if (HasCurrentPreset()) fc->SetUpholsteryPresetInNoAppliedMaterials(&*currentPreset);
  if (updateMaterials)
    for (Presets::MaterialPreset& preset : materialPresets) fc->ChangeTexture(&preset);
  onUpdateComposition.Invoke();
  onAddChild.Invoke();
}

// Only lists the child; unlike AttachChild it sets no parent, passes on no presets and raises no
// events.
void FurnitureController::AddChild(FurnitureController* fc) {
  if (fc && !Listed(childs, fc)) childs.emplace_back(fc);
}

// Compares addresses and never dereferences fc. A null or unlisted controller raises no events.
void FurnitureController::RemoveChild(FurnitureController* fc) {
  auto it = std::find_if(childs.begin(), childs.end(), [&](const auto& h) { return h.Raw() == fc && !h.IsNull(); });
  if (!fc || it == childs.end()) return;
  childs.erase(it);
  onUpdateComposition.Invoke();
  onRemoveChild.Invoke();
}

// Hands out the root's live list, not a copy, so changes by the caller alter the composition. Null
// means there is no room object or no root.
std::vector<engine::Handle<FurnitureController>>* FurnitureController::GetRootChilds() {
  IFurnitureRoomObject* ro = GetRoomObject();
  FurnitureController* root = ro ? ro->ParentComplexFurniture() : nullptr;
  return root ? &root->childs : nullptr;
}

/* SIZE */

void FurnitureController::SetSize(const BaseSize& newSize) {
  // The room object's offset, if not zero, replaces the catalog's; they are not added together.
  // With an offset x of 0.1, a new width of 0.6 gives 0.7. Passing currentSize back in would
  // therefore add the offset again.
  engine::Vector3 offset = furnitureModel ? furnitureModel->size.offset : engine::Vector3();
  if (IFurnitureRoomObject* ro = GetRoomObject(); ro && ro->RoomScaleOffset() != engine::Vector3()) offset = ro->RoomScaleOffset();
  currentSize.height = offset.y + newSize.height;
  currentSize.width = offset.x + newSize.width;
  currentSize.length = offset.z + newSize.length;
  SetScale();
  // Called last, when the scale and price already match the new size.
  if (onSizeChanged) onSizeChanged();
}

void FurnitureController::SetScale() {
  if (IFurnitureRoomObject* ro = GetRoomObject()) {
    if (ro->HasFacialDirection()) {
      ro->SetFacialWidth(currentSize.width);
      ro->SetFacialHeight(currentSize.height);
      ro->SetFacialDepth(currentSize.length);
    } else {
      // The order here is height, length, width, whereas Size::SetSize takes height, width, depth.
      // The box call below shares this order.
      ro->SetRoomScale(currentSize.height, currentSize.length, currentSize.width);
    }
  } else if (IFurnitureBox* box = GetBoxObject()) {
    box->SetBoxScale(currentSize.height, currentSize.length, currentSize.width);
  }
  UpdatePrice();
}

namespace {

enum class Axis { X, Y, Z };

engine::Vector3 BoundsSize(IFurnitureRoomObject* ro, IFurnitureBox* box) {
  if (ro) return ro->RoomLocalSize();
  return box ? box->BoxLocalSize() : engine::Vector3();
}

}  // namespace

// Changes one dimension to the typed value, without the offset that SetSize adds. The recorded
// step uses measured bounds, not the typed number.
static void TypeOneSize(FurnitureController& fc, Axis axis, float value) {
  IFurnitureBox* box = fc.GetBoxObject();
  // The other two dimensions are refreshed from the box first, because SetScale below sends all
  // three and would otherwise apply stale ones. The typed value must be written after this.
  if (box) {
    const engine::Vector3 s = box->BoxLocalSize();
    fc.currentSize.width = s.x;
    fc.currentSize.height = s.y;
    fc.currentSize.length = s.z;
  }
  (axis == Axis::X ? fc.currentSize.width : axis == Axis::Y ? fc.currentSize.height : fc.currentSize.length) = value;
  IFurnitureRoomObject* ro = fc.GetRoomObject();
  const engine::Vector3 before = BoundsSize(ro, box);
  if (ro && ro->HasFacialDirection()) {
    if (axis == Axis::X) ro->SetFacialWidth(value);
    if (axis == Axis::Y) ro->SetFacialHeight(value);
    if (axis == Axis::Z) ro->SetFacialDepth(value);
    // Needed in this branch only, since SetScale updates the price itself.
    fc.UpdatePrice();
  } else {
    fc.SetScale();
  }
  const engine::Vector3 after = BoundsSize(ro, box);
  if (ro) ro->RecordScaleCommand(before, after);
}

void FurnitureController::SetSizeX(float x) { TypeOneSize(*this, Axis::X, x); }
void FurnitureController::SetSizeY(float y) { TypeOneSize(*this, Axis::Y, y); }
void FurnitureController::SetSizeZ(float z) { TypeOneSize(*this, Axis::Z, z); }

/* POSITION AND ROTATION */

static void TypeOneCoordinate(FurnitureController& fc, Axis axis, float value) {
  IFurnitureRoomObject* ro = fc.GetRoomObject();
  if (!ro) return;
  // Starting from the present position keeps the two coordinates that were not typed.
  engine::Vector3 goal = ro->RoomWorldPosition();
  (axis == Axis::X ? goal.x : axis == Axis::Y ? goal.y : goal.z) = value;
  // Recorded before the move, while the transform still gives the starting point.
  ro->RecordMoveCommand(ro->RoomTransformPosition(), goal);
  // Typing x leaves the object where typed; y and z stick it back to the area's bounds.
  ro->SetRoomWorldPosition(goal, axis != Axis::X);
  ro->RoomFixGizmoPosition();
}

void FurnitureController::SetPositionX(float val) { TypeOneCoordinate(*this, Axis::X, val); }
void FurnitureController::SetPositionY(float val) { TypeOneCoordinate(*this, Axis::Y, val); }
void FurnitureController::SetPositionZ(float val) { TypeOneCoordinate(*this, Axis::Z, val); }

void FurnitureController::SetRelativePosition(float val, const engine::Vector3& dir, bool local) {
  IFurnitureRoomObject* ro = GetRoomObject();
  if (!ro) return;
  const engine::Vector3 before = ro->RoomTransformPosition();
  // Here the move comes before the record, because the end position is known only once the
  // distance has been applied.
  ro->RoomRelativeSegmentDistance(val, dir, local);
  ro->RecordMoveCommand(before, ro->RoomTransformPosition());
}

static void TypeOneAngle(FurnitureController& fc, Axis axis, float value) {
  IFurnitureRoomObject* ro = fc.GetRoomObject();
  if (!ro) return;
  engine::Vector3 goal = ro->RoomCurrentRotation();
  (axis == Axis::X ? goal.x : axis == Axis::Y ? goal.y : goal.z) = value;
  // The old angles are read and recorded before the rotation changes them.
  ro->RecordRotateCommand(ro->RoomTransformEuler(), goal);
  ro->UpdateRoomRotation(goal);
}

void FurnitureController::SetRotationX(float val) { TypeOneAngle(*this, Axis::X, val); }
void FurnitureController::SetRotationY(float val) { TypeOneAngle(*this, Axis::Y, val); }
void FurnitureController::SetRotationZ(float val) { TypeOneAngle(*this, Axis::Z, val); }

// Applies the angles without recording a command, unlike the single-axis setters.
void FurnitureController::SetRotation(const engine::Vector3& euler) {
  if (IFurnitureRoomObject* ro = GetRoomObject()) ro->UpdateRoomRotation(euler);
}

void FurnitureController::UpdateCurrentSizeFromRoomObject() {
  if (IFurnitureRoomObject* ro = GetRoomObject()) currentSize.SetSize(ro->FacialHeight(), ro->FacialWidth(), ro->FacialDepth());
}

void FurnitureController::UpdateSizeFromRoomObject(bool force) {
  // Unless forced, a size that is already set is kept; only a zero size is filled from the room
  // object.
  if (!force && !currentSize.IsZero()) return;
  IFurnitureRoomObject* ro = GetRoomObject();
  if (!ro) return;
  currentSize.SetSize(ro->FacialHeight(), ro->FacialWidth(), ro->FacialDepth());
  UpdatePrice();
}

/* WIDTH OF THE CHILDREN */

struct FurnitureController::ChildsSizes {
  // GetSizeByChilds returns a reference to this, so its next call overwrites the earlier result.
  Size childs;
  // Kept apart from childs because GetMaxSizeByChilds calls GetSizeByChilds several times while
  // working out its own result.
  Size maxChilds;
};

FurnitureController::ChildsSizesBox::ChildsSizesBox() = default;
// Copies the sizes themselves, so two controllers never share one result; a box that was never
// used stays empty.
FurnitureController::ChildsSizesBox::ChildsSizesBox(const ChildsSizesBox& other)
    : sizes_(other.sizes_ ? std::make_unique<ChildsSizes>(*other.sizes_) : nullptr) {}
FurnitureController::ChildsSizesBox& FurnitureController::ChildsSizesBox::operator=(const ChildsSizesBox& other) {
  if (this != &other) sizes_ = other.sizes_ ? std::make_unique<ChildsSizes>(*other.sizes_) : nullptr;
  return *this;
}
FurnitureController::ChildsSizesBox::~ChildsSizesBox() = default;

// Creates the sizes on first use. The reference holds until the box is assigned to or destroyed.
FurnitureController::ChildsSizes& FurnitureController::ChildsSizesBox::Get() {
  if (!sizes_) sizes_ = std::make_unique<ChildsSizes>();
  return *sizes_;
}

// Adds up widths and takes height and length from the composite. Floor children of 0.6 and 0.8 and
// a wall child of 0.5 give 1.4 for Floor and 1.9 for FloorWallObjects, which means no layer
// filter. Without children the result is currentSize itself, so writing to it changes this
// controller.
Size& FurnitureController::GetSizeByChilds(FurniturePlacementLayer layer, const std::string& excludeObjectName) {
  UpdateCurrentSizeFromRoomObject();
  if (childs.empty()) return currentSize;
  Size& sum = childsSizes_.Get().childs;
  sum = Size();
  for (const auto& h : childs) {
    FurnitureController* child = h.Get();
    if (!child) continue;
    const Furniture* item = child->furnitureModel;
    if (!excludeObjectName.empty() && item && ContainsIgnoreCase(item->name, excludeObjectName)) continue;
    // A child without an item has no known layer and counts only when there is no filter.
    if (layer != FurniturePlacementLayer::FloorWallObjects && (!item || item->layer != layer)) continue;
    sum.width += child->currentSize.width;
    sum.height = currentSize.height;
    sum.length = currentSize.length;
  }
  return sum;
}

Size& FurnitureController::GetMaxSizeByChilds(const std::string& excludeObjectName) {
  UpdateCurrentSizeFromRoomObject();
  if (childs.empty()) return currentSize;
  // Both results are copied, since the calls write to the same slot and a reference to the floor
  // size would end up showing the wall's.
  const Size floor = GetSizeByChilds(FurniturePlacementLayer::Floor, excludeObjectName);
  Size wall = GetSizeByChilds(FurniturePlacementLayer::Wall, excludeObjectName);
  if (wall.width == 0.0f) wall = GetSizeByChilds(FurniturePlacementLayer::FloorWall, excludeObjectName);
  float w = wall.width;
  // Takes the wider of floor and wall, but a wall row wider than the composite falls back to the
  // floor. At a composite width of 3.0 and a floor of 2.4, a wall of 2.8 wins, while one of 3.2 is
  // cut to 2.4 and the floor is chosen.
  if (w > currentSize.width) {
    w = floor.width;
    wall.width = w;
  }
  Size& chosen = childsSizes_.Get().maxChilds;
  chosen = w <= floor.width ? floor : wall;
  // Height and length are zero when no child was counted, so the composite's own stand in; the
  // width may stay zero.
  if (chosen.height == 0.0f) chosen.height = currentSize.height;
  if (chosen.length == 0.0f) chosen.length = currentSize.length;
  return chosen;
}

}  // namespace DuduverudIzeriv
