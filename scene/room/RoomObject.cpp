/*
 * Gives a box object its behaviour as a piece in a room: where it may stand, which way it faces,
 * how it is mirrored, which floor and parent it belongs to, and how its state is saved and
 * restored. Directions and sizes go through a facial frame, taken from a FacialDirection marker in
 * the model or else from the object's own transform. Restoring runs in two steps. Deserialize
 * reads the record and requests the model if there is none, and OnInstantiateObjectFromBundle
 * attaches the model and passes the saved furniture state to its controller. Until then the record
 * in serializedData remains the source of that state.
 */
#include "scene/room/RoomObject.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/undo/EntitiesManager.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/FlipTool.h"
#include "furniture/animation/IAnimationServices.h"
#include "furniture/resize/ScalePreserver.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "scene/box/BoxArea.h"
#include "scene/records/ContentAddress.h"
#include "scene/records/RoomObjectData.h"
#include "core/utils/UtilsBounds.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/FacialDirection.h"
#include "scene/room/IGroupObject.h"
#include "scene/room/IRoomObjectsRegistry.h"
#include "plan/boolean/BooleanOperator.h"

namespace DuduverudIzeriv {

namespace {

// What the furniture animations ask of a room object: its entity id and the box refit.
class RoomObjectAnimationServices final : public IAnimatedRoomObjects {
 public:
  engine::Guid RoomEntityId(IFurnitureRoomObject& roomObject) override {
    // The interface can belong to a component that is not a RoomObject. The answer is then an
    // empty id, and the refit below does nothing.
    const auto* ro = dynamic_cast<const RoomObject*>(&roomObject.RoomComponent());
    return ro ? ro->ObjectID() : engine::Guid{};
  }
  void RoomSetSizesLikeSkin(IFurnitureRoomObject& roomObject) override {
    if (auto* ro = dynamic_cast<RoomObject*>(&roomObject.RoomComponent())) ro->SetSizesLikeSkin();
  }
};

// One instance serves all room objects. It is built on the first call, and it holds no state of
// its own.
IAnimatedRoomObjects* AnimationServices() {
  static RoomObjectAnimationServices services;
  return &services;
}

// Zero counts as positive, so multiplying by the result never wipes out a size. ScaleSign below
// keeps zero as 0, which ApplyFlipScale later reads as "leave this axis alone".
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

std::int32_t ScaleSign(float v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

/* DERIVED PROPERTIES */

bool RoomObject::DisableObjsCollisions() const {
  // Any one of three switches is enough: the one shared by all objects, the object's own, or the
  // one on its catalog model. An object without a controller or catalog model depends on the first
  // two.
  if (s_disableCollisions || m_bDisableObjsCollisions) return true;
  const FurnitureController* fc = furnitureController.Get();
  return fc && fc->furnitureModel && fc->furnitureModel->disableCollision;
}

// Placement is a set of bits. While collisions are off, the OtherObjects bit is masked out of the
// answer, so Floor with OtherObjects reads as Floor alone. The field keeps the full value, and the
// bit shows again once collisions are back on.
RoomObject::ObjectPlacement RoomObject::Placement() const {
  if (!DisableObjsCollisions()) return placement;
  return static_cast<ObjectPlacement>(static_cast<std::int32_t>(placement) &
                                      ~static_cast<std::int32_t>(ObjectPlacement::OtherObjects));
}

void RoomObject::SetPlacement(ObjectPlacement value) {
  placement = value;
  // The field is written first, so the handler already sees the new value. It is passed the
  // unmasked value, which can differ from what Placement() returns.
  OnChangePlacement(value);
}

bool RoomObject::IsObjectOnRoof() const {
  // This is a comparison for equality, not a bit test. An object allowed on the ceiling and on
  // walls counts only if it was last on the ceiling, while Roof with OtherObjects counts as soon
  // as collisions are off.
  return lastPlacement == ObjectPlacement::Roof || Placement() == ObjectPlacement::Roof;
}

bool RoomObject::HasFlipTool() const { return GetSceneObject().GetComponentInChildren<FlipTool>(true) != nullptr; }

bool RoomObject::IsDragStatic() const {
  return (static_cast<std::int32_t>(m_staticTrsFlags) & static_cast<std::int32_t>(StaticTransformFlags::DragStatic)) != 0;
}

bool RoomObject::IsHandlesStatic() const {
  return (static_cast<std::int32_t>(m_staticTrsFlags) & static_cast<std::int32_t>(StaticTransformFlags::HandlesStatic)) !=
         0;
}

bool RoomObject::IsCustomSize() const {
  const FurnitureController* fc = furnitureController.Get();
  return fc && fc->furnitureModel && fc->furnitureModel->IsCustomSize();
}

engine::Vector3 RoomObject::CurrentPostion() const { return GetTransform().GetPosition(); }

// Reads the scale afresh and also stores it in m_ls and m_scaleSign. A scale of (-2, 1, 0) gives
// (-1, 1, 1).
engine::Vector3 RoomObject::ScaleSigns() {
  m_ls = GetTransform().GetLocalScale();
  m_scaleSign = engine::Vector3(SignOf(m_ls.x), SignOf(m_ls.y), SignOf(m_ls.z));
  return m_scaleSign;
}

engine::Vector3 RoomObject::ForwardDirection() const { return GetWorldForwardByFacialDirection(); }

ComplexObject* RoomObject::ParentComplexObj() const { return parentComplexObj.Get(); }

// Returns whether the value really changed, so a caller can skip follow-up work when it did not.
bool RoomObject::SetFitIntoCorner(bool value) {
  const bool changed = m_bFitIntoCorner != value;
  m_bFitIntoCorner = value;
  return changed;
}

bool RoomObject::SetFurnitureController(FurnitureController* value) {
  // Null is refused, so an existing controller cannot be cleared this way. True means that the
  // handle now points to a different component.
  if (!value || value == furnitureController.Get()) return false;
  furnitureController = value;
  return true;
}

/* FACIAL FRAME */

engine::Quaternion RoomObject::GetWorldRotationByFacialDirection() const {
  if (const FacialDirection* fd = facialDir.Get()) return fd->GetRotationWithOffset();
  return GetTransform().GetRotation();
}

// The object's own rotation as seen from the facial frame. If the object is unturned and the
// marker is turned 90 degrees about y, the result is -90 degrees about y; without a marker the two
// frames coincide.
engine::Quaternion RoomObject::GetLocalRotationByFacialDirection() const {
  const FacialDirection* fd = facialDir.Get();
  if (!fd) return engine::Quaternion::Identity();
  return engine::Quaternion::Inverse(fd->GetRotationWithOffset()) * GetTransform().GetRotation();
}

// Returns the local box as seen in the facial frame and writes that frame's matrix to fdTrs. The
// two belong together: the bounds become world positions only through this matrix.
engine::Bounds RoomObject::GetFDLocalBounds(engine::Matrix4x4& fdTrs) const {
  const engine::Transform& t = GetTransform();
  const engine::Bounds local = LocalBounds();
  const FacialDirection* fd = facialDir.Get();
  if (!fd) {
    fdTrs = t.GetLocalToWorldMatrix();
    return local;
  }
  const engine::Transform& marker = fd->GetTransform();
  fdTrs = engine::Matrix4x4::TRS(marker.GetPosition(), fd->GetRotationWithOffset(), marker.GetLossyScale());
  const engine::Matrix4x4 toFacial = fdTrs.Inverse();
  const engine::Matrix4x4 toWorld = t.GetLocalToWorldMatrix();
  const engine::Vector3 lo = local.min(), hi = local.max();
  engine::Bounds seen;
  // The three low bits of i choose between the low and high end on each axis, so i = 5 is (hi.x,
  // lo.y, hi.z). All eight corners are needed, because under a turned frame the extremes can come
  // from any of them.
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const engine::Vector3 p = toFacial.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(corner));
    if (i == 0)
      seen = engine::Bounds(p, engine::Vector3::Zero());
    else
      seen.Encapsulate(p);
  }
  return seen;
}

void RoomObject::OnSetSkinGO(engine::SceneObject* model) {
  BoxObject::OnSetSkinGO(model);
  // The marker belongs to the model, so it is looked up again with each new one and cleared when
  // the model goes. It is set before the facades are rebuilt, so they do not work with the
  // previous model's direction.
  facialDir = model ? model->GetComponentInChildren<FacialDirection>(true) : nullptr;
  RebuildFacades();
}

engine::Vector3 RoomObject::GetWorldForwardByFacialDirection() const {
  return GetWorldRotationByFacialDirection() * engine::Vector3(0, 0, 1);
}

engine::Vector3 RoomObject::GetWorldRightByFacialDirection() const {
  return GetWorldRotationByFacialDirection() * engine::Vector3(1, 0, 0);
}

// Turns a direction given in the facial frame into the object's own axes. With the marker turned
// 90 degrees about y against the object, facial forward (0, 0, 1) becomes the object's (1, 0, 0).
engine::Vector3 RoomObject::GetInnerLocalDirByFacialDirection(const engine::Vector3& localDir) const {
  return engine::Quaternion::Inverse(GetLocalRotationByFacialDirection()) * localDir;
}

float RoomObject::GetInnerLengthByFacialDirection(const engine::Vector3& localDir) const {
  return GetInnerLengthByFacialDirection(localDir, LocalBounds().size());
}

float RoomObject::GetInnerLengthByFacialDirection(const engine::Vector3& localDir, const engine::Vector3& size) const {
  const engine::Vector3 d = GetInnerLocalDirByFacialDirection(localDir);
  // For a direction along one box axis this is the distance from the centre to the face, half the
  // length: size (2, 1, 0.6) along x gives 1. The absolute value makes opposite directions give
  // the same answer.
  return std::fabs(d.x * size.x / 2 + d.y * size.y / 2 + d.z * size.z / 2);
}

// Compares the bounds, which can include expansion points, with the collider alone. The small
// tolerance keeps rounding noise from counting as growth. True also implies that a collider
// exists, and FacialOwnSize relies on this.
bool RoomObject::HasPartsBeyondOwnBox() const {
  if (m_listBoundExpandPoints.empty() || !GetBoxCollider()) return false;
  const engine::Vector3 grown = LocalBounds().size() - GetBoxCollider()->GetSize();
  return grown.x > 1e-6f || grown.y > 1e-6f || grown.z > 1e-6f;
}

engine::Vector3 RoomObject::FacialOwnSize() const {
  if (!HasPartsBeyondOwnBox()) return {WidthFD(), HeightFD(), DepthFD()};
  const engine::Vector3 box = GetBoxCollider()->GetSize();
  // The helper returns half lengths, hence the factor of two. The collider's size is used so that
  // parts reaching beyond the box do not count towards the object's own size.
  return {2 * GetInnerLengthByFacialDirection(engine::Vector3::Right(), box),
          2 * GetInnerLengthByFacialDirection(engine::Vector3::Up(), box),
          2 * GetInnerLengthByFacialDirection(engine::Vector3::Forward(), box)};
}

/* FLOOR */

void RoomObject::FindClosestFloor() {
  auto* floors = dynamic_cast<IRoomObjectsFloors*>(ParentArea());
  // An area without floors, or no area at all, ends here and leaves the current floor as it is.
  if (!floors) return;
  ReplaceParentFloor(floors->FindFloorForRoomObject(GetTransform().GetPosition()));
}

void RoomObject::FindClosestFloor(const engine::Vector3& localPos) {
  BoxArea* area = ParentArea();
  auto* floors = dynamic_cast<IRoomObjectsFloors*>(area);
  if (!floors) return;
  engine::Transform* space = area->Trs();
  // The position is given in the area's space, but the floors are searched with a world position.
  // If the area has no transform, it is used unchanged.
  const engine::Vector3 world = space ? space->TransformPoint(localPos) : localPos;
  ReplaceParentFloor(floors->FindFloorForRoomObject(world));
}

// Returns whether the object is on the given floor afterwards. Passing null does not detach the
// object: the old floor stays and the answer is false.
bool RoomObject::ReplaceParentFloor(const std::shared_ptr<IRoomObjectsFloor>& floor) {
  try {
    const std::shared_ptr<IRoomObjectsFloor> old = parentFloor.lock();
    if (!floor || floor == old) {
      // The floor is the same, but its list may lack the object, for instance when only the
      // reference was set. The entry is then made up for.
      if (floor && !floor->ContainsRoomObject(this)) floor->AddRoomObject(this);
      return floor != nullptr;
    }
    // The object joins the new floor before it leaves the old one. If joining fails, it is still
    // listed on the old floor and parentFloor is unchanged.
    if (!floor->ContainsRoomObject(this) && !floor->AddRoomObject(this)) {
      engine::Log::Error("Fail to add room object to floor, already added");
      return false;
    }
    if (old) old->RemoveRoomObject(this);
    parentFloor = floor;
    // The hook runs last, when both floors' lists and parentFloor already show the new state.
    OnParentFloorChanged(floor);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("ReplaceParentFloor: ") + e.what());
    return false;
  }
}

/* FLIP */

int RoomObject::FacialAxisIndex(const engine::Vector3& worldAxis) const {
  // Scale can only be mirrored along the object's own axes, so the world direction is first
  // brought into local space and then matched to its dominant axis. If the marker is turned a
  // quarter about y, facial right runs along local z, and that is the component a sideways flip
  // has to change.
  return UtilsBounds::GetMaxDimensionIdx(GetTransform().InverseTransformDirection(worldAxis));
}

// Negates one scale component, so a second call restores the first state. The size along the axis
// stays the same.
void RoomObject::FlipX() {
  engine::Vector3 s = GetTransform().GetLocalScale();
  s[FacialAxisIndex(GetWorldRightByFacialDirection())] *= -1;
  GetTransform().SetLocalScale(s);
  UpdateOrientantionByScale();
}

void RoomObject::FlipZ() {
  engine::Vector3 s = GetTransform().GetLocalScale();
  s[FacialAxisIndex(GetWorldForwardByFacialDirection())] *= -1;
  GetTransform().SetLocalScale(s);
  UpdateOrientantionByScale();
}

// Sets signs instead of toggling them, so applying the same record twice changes nothing more. A
// zero component leaves its axis alone: scale (2, 1, 1) with flip (-1, 0, 1) becomes (-2, 1, 1).
// An all-zero flip returns before the orientation is touched.
void RoomObject::ApplyFlipScale(const engine::Vector3& flipScale) {
  if (flipScale == engine::Vector3::Zero()) return;
  engine::Vector3 s = GetTransform().GetLocalScale();
  if (flipScale.x != 0) s.x = std::fabs(s.x) * SignOf(flipScale.x);
  if (flipScale.y != 0) s.y = std::fabs(s.y) * SignOf(flipScale.y);
  if (flipScale.z != 0) s.z = std::fabs(s.z) * SignOf(flipScale.z);
  GetTransform().SetLocalScale(s);
  UpdateOrientantionByScale();
}

// Must run after each change of the scale's signs, because the orientation is stored and not
// derived on reading. A mirrored facial right axis means Left.
void RoomObject::UpdateOrientantionByScale() {
  const engine::Vector3 signs = ScaleSigns();
  orientation = signs[FacialAxisIndex(GetWorldRightByFacialDirection())] < 0 ? ModuleOrientaion::Left
                                                                              : ModuleOrientaion::Right;
}

/* MOVES */

void RoomObject::OnPointerEnter() {
  underMouse = true;
  overObject = this;
}

void RoomObject::OnPointerExit() {
  underMouse = false;
  overObject = nullptr;
}

/* LIFECYCLE */

void RoomObject::HandAnimationServices() { Provider<IAnimatedRoomObjects>::Set(&AnimationServices); }

void RoomObject::OnCreate() {
  BoxObject::OnCreate();
  CreateMetrics();
  // Each new object hands over the same function, so repeating this makes no difference to the
  // service in use.
  HandAnimationServices();
}

// The search goes by world position, so it waits for the start, which gives the creating code time
// to place the object.
void RoomObject::OnStart() { FindClosestFloor(); }

void RoomObject::OnDestroy() {
  BoxObject::OnDestroy();
  DestroyMetrics();
  // The complex parent and the floor both keep the object in their lists, so it has to be taken
  // out of each before it is gone.
  if (ComplexObject* parent = parentComplexObj.Get()) parent->RemoveRoomObject(this);
  if (const std::shared_ptr<IRoomObjectsFloor> floor = parentFloor.lock()) floor->RemoveRoomObject(this);
  parentFloor.reset();
  // Cleared only when it refers to this object, so destroying one piece does not lose the
  // different one under the pointer.
  if (overObject.Raw() == this) overObject = nullptr;
  // The operator goes together with its whole scene object, and at once, without waiting for the
  // end of the frame.
  if (Boolean::BooleanOperator* op = boolOperator.Get()) engine::Object::DestroyImmediate(&op->GetSceneObject());
}

void RoomObject::OnInstantiateObjectFromBundle(engine::SceneObject* model) {
  // The model is attached before anything else, because both the anchors and the controller lookup
  // below need it in place.
  AttachSkinGO(model);
  // The model's anchored parts measure their distances from this object's faces.
  if (model) {
    ScalePreserverConfig* config = model->GetComponentInChildren<ScalePreserverConfig>(true);
    // The config sets up the preservers it contains. The loop then takes only those outside it
    // that ask for anchors, so none is initialised twice.
    if (config) config->InitAnchors(this);
    for (ScalePreserver* p : model->GetComponentsInChildren<ScalePreserver>(true))
      if ((p->m_bUseAnchors || p->m_bResetAnchorWidth) && !(config && config->ContainsPreserver(p))) p->InitializeAnchors(this);
  }
  TryDeserializeSkinFurnitureController();
  // An object of an opened project: its model has arrived, the editor counts it in.
  if (model && RestoredRoomData()) AddToEditorObjects(furnitureController.Get());
}

void RoomObject::TryDeserializeSkinFurnitureController() {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  // The skin is the pivot the model was wrapped in: the model's component sits below it.
  FurnitureController* fc = skin->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  const auto* rod = dynamic_cast<const Serialization::RoomObjectData*>(serializedData.get());
  // A model without a component of its own: the object's own one, which a new piece placed from
  // the catalog uses as well, takes the saved state (its catalog item first of all).
  if (!fc && rod && rod->furnControllerData.Initialized()) fc = furnitureController.Get();
  if (!fc) return;
  // Without a room record there is nothing to restore, and the object keeps its present controller
  // even if the model carries one of its own.
  if (rod) {
    // The flag covers the change of controller, the reading of its state and the boolean update,
    // so code that checks it can tell a restore from an ordinary change.
    SetLockFlag(LockModifyFlags::DeserializeFurnitureController, true);
    SetFurnitureController(fc);
    // The component knows its piece, as one placed from the catalog does (the editor counts the
    // opened project's pieces by it).
    if (!fc->roomObject.Exists()) fc->SetRoomObject(this);
    // The object's own component sits on the object's own transform, which its box record has
    // turned already: a record turned as a whole before it is made (a kitchen turned as its set)
    // turns the box, not the component's copy of the turn.
    engine::Transform& own = GetTransform();
    const bool onOwnTransform = &fc->GetTransform() == &own;
    // Has to be taken before Deserialize, which can overwrite the rotation when the controller
    // shares this transform.
    const engine::Quaternion turned = own.GetLocalRotation();
    fc->Deserialize(&rod->furnControllerData);
    if (onOwnTransform) {
      own.SetLocalRotation(turned);
      // Named after its catalog item, as a piece placed from the catalog is: the object's name is
      // the piece's name in the lists that show it (a device's listeners among them).
      std::string name = fc->furnitureModel ? fc->furnitureModel->name : std::string();
      // The catalog name comes first and the name saved in the record second. If both are empty,
      // the object keeps its present name.
      if (name.empty()) name = rod->furnControllerData.name;
      if (!name.empty()) GetSceneObject().SetName(name);
    }
    BooleanUpdate();
    SetLockFlag(LockModifyFlags::DeserializeFurnitureController, false);
  }
}

/* RECORDS */

void RoomObject::DeserializeSkinController(const Serialization::FurnitureControllerData& data) {
  engine::Transform* skin = SkinTrs();
  if (!skin) return;
  // Looks on the skin object itself and adds a controller if there is none, whereas
  // TryDeserializeSkinFurnitureController searches the children and never adds one. The state
  // comes from the argument, not from the stored record.
  FurnitureController* fc = skin->GetSceneObject().GetComponent<FurnitureController>();
  if (!fc) fc = skin->GetSceneObject().AddComponent<FurnitureController>();
  SetFurnitureController(fc);
  SetLockFlag(LockModifyFlags::DeserializeFurnitureController, true);
  fc->Deserialize(&data);
  SetLockFlag(LockModifyFlags::DeserializeFurnitureController, false);
  AddToEditorObjects(fc);
}

void RoomObject::AddToEditorObjects(FurnitureController* fc) {
  if (!fc) return;
  // The registry is optional; without one the object is simply not counted in.
  if (IRoomObjectsRegistry* registry = Provider<IRoomObjectsRegistry>::Get()) registry->AddToRoomObjects(fc);
}

// Null both for an object that was not restored and for one whose record is of another kind, so
// the result doubles as the test for a restored room object.
const Serialization::RoomObjectData* RoomObject::RestoredRoomData() const {
  return dynamic_cast<const Serialization::RoomObjectData*>(serializedData.get());
}

std::shared_ptr<Serialization::BoxObjectData> RoomObject::Serialize() {
  return SerializeAs<Serialization::RoomObjectData>();
}

void RoomObject::Serialize_RoomObject(Serialization::RoomObjectData* data) {
  if (!data) return;
  data->localNormal = localNormal;
  data->currentRotation = currentRotation;
  // The field is written and not Placement(), which hides OtherObjects while collisions are off;
  // saving in that state would lose the bit for good.
  data->placement = static_cast<std::int32_t>(placement);
  const engine::Vector3 ls = GetTransform().GetLocalScale();
  // Only the signs are kept, so scale (-2, 1, 1) is written as (-1, 1, 1).
  data->flipScale = Serialization::Vector3Int(ScaleSign(ls.x), ScaleSign(ls.y), ScaleSign(ls.z));
  // The parent fields are emptied first, so a record that already held values does not keep a
  // parent the object no longer has.
  data->parentCoId.clear();
  data->parentCatalogId.clear();
  if (ComplexObject* parent = parentComplexObj.Get()) {
    // The parent is named in two ways, by its id and by its catalog item. Reading tries the id
    // first and needs the catalog item only if the id finds nothing.
    if (!parent->ObjectID().IsEmpty()) data->parentCoId = parent->ObjectID().ToStringN();
    const FurnitureController* fc = parent->furnitureController.Get();
    if (fc && fc->furnitureModel) data->parentCatalogId = fc->furnitureModel->GetFullId();
  }
  data->parentGrId.clear();
  if (RoomObject* group = m_parentGroupObject.Get()) data->parentGrId = group->ObjectID().ToStringD();
  // The furniture component writes its own state; a restored object whose model never arrived
  // keeps the state it was read with, so nothing is lost.
  const auto* restored = dynamic_cast<const Serialization::RoomObjectData*>(serializedData.get());
  FurnitureController* fc = furnitureController.Get();
  // A restored object without a model takes the second branch even if it has a controller, since
  // that controller has not been given the saved state yet.
  if (fc && (SkinTrs() || !restored)) {
    // The furniture component's record is made for this write alone: its content is moved in.
    if (const std::shared_ptr<Serialization::FurnitureControllerData> own = fc->Serialize())
      data->furnControllerData = std::move(*own);
  } else if (restored) {
    data->furnControllerData = restored->furnControllerData;
  }
}

void RoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  SetLockFlag(LockModifyFlags::Deserialize, true);
  try {
    // A record of another kind becomes null here, which skips the room part, and the box part is
    // still read.
    Deserialize_RoomObject(dynamic_cast<const Serialization::RoomObjectData*>(&data));
    Deserialize_BoxObject(&data);
    // Takes effect now only if a skin is already present. Otherwise it returns at once and is
    // called again when the model arrives.
    TryDeserializeSkinFurnitureController();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("RoomObject.Deserialize: ") + e.what());
  }
  // Reached after a failed read as well, so the object does not stay locked.
  SetLockFlag(LockModifyFlags::Deserialize, false);
}

namespace {

// A complex object of the area whose catalog item has the full id.
ComplexObject* FindComplexByCatalogId(BoxArea* area, const std::string& catalogId, const RoomObject* self) {
  if (!area || catalogId.empty()) return nullptr;
  for (BoxObject* bo : area->BoxObjects()) {
    auto* co = dynamic_cast<ComplexObject*>(bo);
    // The object itself is skipped, so a complex object cannot become its own parent. Of several
    // with the same catalog item, the first in the list is taken.
    if (!co || co == self) continue;
    const FurnitureController* fc = co->furnitureController.Get();
    if (fc && fc->furnitureModel && fc->furnitureModel->GetFullId() == catalogId) return co;
  }
  return nullptr;
}

}  // namespace

void RoomObject::Deserialize_RoomObject(const Serialization::RoomObjectData* rod) {
  if (!rod) return;
  // A parent that is already set wins over the record. This lets a complex object attach its
  // members itself before their records are read.
  if (!parentComplexObj.Exists()) {
    ComplexObject* parent = rod->parentCoId.empty() ? nullptr : EntitiesManager::GetObject<ComplexObject>(rod->parentCoId);
    if (!parent) parent = FindComplexByCatalogId(ParentArea(), rod->parentCatalogId, this);
    if (parent && parent != this) parent->AttachRoomObject(this, true);
  }
  if (!m_parentGroupObject.Exists() && !rod->parentGrId.empty())
    if (auto* group = EntitiesManager::GetObject<IGroupObject>(rod->parentGrId);
        group && dynamic_cast<RoomObject*>(group) != this)
      group->AddObject(this);
  currentRotation = rod->currentRotation;
  localNormal = rod->localNormal;
  // Assigned directly and not through SetPlacement, so no placement handler runs while the record
  // is being read.
  placement = static_cast<ObjectPlacement>(rod->placement);
  if (!SkinTrs()) {
    if (rod->URL.empty()) {
      engine::Log::Error("Incorrect URL");
    } else if (ContentAddress::CheckProjectAddress(rod->URL, "RoomObject model")) {
      BundlesLoader::Instance()->TryGetBundleContainerFor(rod->URL, *this, *this);
    }
    // The flip acts on the object's own scale, so it neither waits for the model nor depends on
    // the address being usable.
    ApplyFlipScale(engine::Vector3(static_cast<float>(rod->flipScale.x), static_cast<float>(rod->flipScale.y),
                                   static_cast<float>(rod->flipScale.z)));
  }
  // A restored object starts with its measurements hidden and unselected.
  ShowMetrics(false);
  OnChangeSelection(false);
}

}  // namespace DuduverudIzeriv
