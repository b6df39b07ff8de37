/*
 * Seats an opening on a wall and keeps its cutting cube matched to that wall. Placement calls find
 * a wall, move the window into its set, store the position in the wall's frame, and let
 * UpdatePlanWallPosition derive the world pose and the cut size. That method is the common end of
 * the plan placement paths, so the stored wall position must be current before it runs. When no
 * plan wall is hit, PlaceToWall falls back to the base class placement. Loading a model attaches
 * it first and then restores its saved furniture data.
 */
#include "scene/room/WindowObject.h"

#include "engine/physics/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/boolean/BooleanOperator.h"
#include "scene/RoomManager.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv {

using engine::Vector3;

void WindowObject::SetWallWidth(float value) {
  wallWidth_ = value;
  UpdateBooleanSize();
}

IWallObjectHost* WindowObject::ParentWall() const { return dynamic_cast<IWallObjectHost*>(parentWall_.Get()); }

float WindowObject::GetWidth() const { return Size().x; }

float WindowObject::GetSquare() const {
  const Vector3 s = Size();
  return s.x * s.y;
}

/* LIFECYCLE */

void WindowObject::OnCreate() {
  RoomObject::OnCreate();
  // The operator has to exist before the floor tag can be added to its ignore list below.
  InitBooleanOperator();
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetTrigger(true);
  auto* modifier = GetSceneObject().AddComponent<engine::NavMeshModifier>();
  modifier->ignoreFromBuild = true;
  m_nmModifier = modifier;
  // A window never cuts a floor.
  if (Boolean::BooleanOperator* op = boolOperator.Get()) op->AddIgnoreTag(RoomManager::FloorTag);
}

void WindowObject::OnStart() {
  RoomObject::OnStart();
  // A window that already joined a wall before its start keeps it.
  if (!ParentWall()) PlaceToClosestWall(GetTransform().GetPosition());
}

void WindowObject::OnDestroy() {
  // The wall was given a pointer to this window when it joined, so the window leaves that set
  // before the rest of the teardown.
  if (IWallObjectHost* wall = ParentWall()) wall->RemoveWallObject(this);
  parentWall_ = nullptr;
  RoomObject::OnDestroy();
  if (auto* area = dynamic_cast<RoomArea*>(ParentArea())) area->OnWindowRemove(this);
  if (engine::NavMeshModifier* modifier = m_nmModifier.Get()) engine::Object::DestroyImmediate(modifier);
}

/* CUT */

void WindowObject::UpdateBooleanSize() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op) return;
  const Vector3 s = Size();
  float depth = s.z;
  // A 0.2 m wall with 0.02 m plinths gives 0.24. A window 0.1 deep is then cut at 0.245, while one
  // 0.3 deep already reaches through and keeps 0.3.
  const float through = wallWidth_ + 2 * m_fMaxPlinthDepth;
  if (s.z < through) depth = through + kCutMargin;
  op->SetCubeSize(Vector3(s.x, s.y + kCutMargin, depth));
}

void WindowObject::BooleanUpdate() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  if (!op) return;
  op->SetAdditionalLayers(kWindowCutLayers);
  op->BooleanUpdate();
}

/* WALL BINDING */

bool WindowObject::ReplaceParentWall(IWallObjectHost* wall) {
  IWallObjectHost* old = ParentWall();
  // Null returns false and leaves the current wall in place; the current wall returns true without
  // touching its set.
  if (!wall || wall == old) return wall != nullptr;
  // Join before leaving. The wall refuses only a window already in its set ("already added"),
  // which is where it is meant to be, so that counts as joined.
  wall->AddWallObject(this);
  if (old) old->RemoveWallObject(this);
  // The host is stored as a component handle, so a host that is not a component would make
  // ParentWall() answer null.
  parentWall_ = dynamic_cast<engine::Component*>(wall);
  return true;
}

void WindowObject::PlaceToClosestWall(const Vector3& worldPos) {
  const std::shared_ptr<IRoomObjectsFloor> floor = ParentFloor();
  if (!floor) return;
  IWallObjectHost* wall = floor->GetClosestWallHost(worldPos);
  if (!wall || !wall->WallTransform()) return;
  ReplaceParentWall(wall);
  localWallPosition = wall->WallTransform()->InverseTransformPoint(worldPos);
  UpdatePlanWallPosition(*wall);
}

void WindowObject::UpdatePlanWallPosition(IWallObjectHost& wall) {
  engine::Transform* wt = wall.WallTransform();
  if (!wt) return;
  engine::Quaternion tangent;
  // The wall fills `tangent` and returns the seated point, which replaces the stored one, so the
  // next update starts from there.
  const Vector3 p = wall.GetLocalClosestPointTo(localWallPosition, tangent, Size() * 0.5f);
  localWallPosition = p;
  engine::Transform& t = GetTransform();
  t.SetPosition(wt->TransformPoint(p));
  // The default local rotation is 90 degrees about Y, a quarter turn from the wall's tangent.
  t.SetRotation(tangent * localWallRotation);
  // Both measures must be copied before UpdateBooleanSize, which computes the depth from them;
  // otherwise the cut would keep the previous wall's thickness.
  wallWidth_ = wall.WallWidth();
  m_fMaxPlinthDepth = wall.GetMaxPlinthsDepth();
  UpdateBooleanSize();
  StickToBounds(0.0f);
}

/* PLACEMENT */

void WindowObject::PlaceToFloor(const Vector3& localPos, const Vector3& localNormal) {
  (void)localNormal;
  if (!ParentFloor()) SetLPos(localPos);
  FindClosestFloor(localPos);
  // PlaceToClosestWall expects a world point, so the local one goes through the area's transform.
  // Without an area it is taken as world already.
  const BoxArea* area = ParentArea();
  const engine::Transform* at = area ? area->Trs() : nullptr;
  PlaceToClosestWall(at ? at->TransformPoint(localPos) : localPos);
  UpdateWallMetrics();
}

void WindowObject::PlaceToWall(const Vector3& localPos, const Vector3& localNormal, engine::Collider* col) {
  currentRotation.y = 0;
  IWallObjectHost* wall = nullptr;
  // The hit collider is searched upwards for a wall host only when plan floors are present;
  // otherwise `wall` stays null and the base placement is used.
  if (PlanAreaFloors() && col) wall = col->GetSceneObject().GetComponentInParent<IWallObjectHost>(true);
  FindClosestFloor(localPos);
  if (wall) {
    PlaceToPlanWall(*wall, localPos, localNormal);
    return;
  }
  // Half the wall plus half the window depth, negated: a 0.2 wall and a 0.1 window give -0.15.
  normalOffset = -(wallWidth_ * 0.5f + Size().z * 0.5f);
  RoomObject::PlaceToWall(localPos, localNormal, col);
}

void WindowObject::PlaceToPlanWall(IWallObjectHost& wall, const Vector3& localPos, const Vector3& localNormal) {
  ReplaceParentWall(&wall);
  const BoxArea* area = ParentArea();
  const engine::Transform* at = area ? area->Trs() : nullptr;
  const Vector3 world = at ? at->TransformPoint(localPos) : localPos;
  // The point goes from area to world to wall frame. A wall without a transform leaves the stored
  // position alone, and the update below then returns early.
  if (engine::Transform* wt = wall.WallTransform()) localWallPosition = wt->InverseTransformPoint(world);
  UpdatePlanWallPosition(wall);
  StickToOtherObjects(true, engine::LayerMask::Bit(MainLayer()), RoomManager::ObjectsBindingSettings()
                                                  ? *RoomManager::ObjectsBindingSettings()
                                                  : BindingSettings());
  AlignByObjectsWithSameSkin(1000.0f, localNormal, 0.1f, false);
  UpdateWallMetrics();
}

BoxArea::WallSegments WindowObject::GetAndValidateSegmentsMetrics() {
  if (IWallObjectHost* wall = ParentWall()) return wall->GetWallDistances(this, -1);
  return {};
}

/* MODEL AND RECORD */

void WindowObject::OnInstantiateObjectFromBundle(engine::SceneObject* model) {
  // With a size of exactly zero the model is attached by the mesh-scale variant. Position and
  // rotation are saved around it, so the window stays where it was placed.
  if (Size() == Vector3::Zero()) {
    engine::Transform& t = GetTransform();
    const Vector3 lp = t.GetLocalPosition();
    const engine::Quaternion lr = t.GetLocalRotation();
    AttachSkinGOWithMeshScale(model);
    t.SetLocalPosition(lp);
    t.SetLocalRotation(lr);
  } else {
    AttachSkinGO(model);
  }
  if (const Serialization::RoomObjectData* rod = RestoredRoomData())
    ApplyFlipScale(Vector3(static_cast<float>(rod->flipScale.x), static_cast<float>(rod->flipScale.y),
                           static_cast<float>(rod->flipScale.z)));
  TryDeserializeSkinFurnitureController();
  StickToBounds(0.0f);
}

void WindowObject::TryDeserializeSkinFurnitureController() {
  engine::Transform* skin = SkinTrs();
  FurnitureController* fc = skin ? skin->GetSceneObject().GetComponentInChildren<FurnitureController>(true) : nullptr;
  const Serialization::RoomObjectData* rod = RestoredRoomData();
  // A model without a component of its own gets one on the opening, as a door or window placed
  // from the catalog does, so the opening comes back as its catalog item.
  if (!fc && skin && rod && rod->furnControllerData.Initialized()) {
    fc = furnitureController.Get();
    // A controller already on the opening is reused, and a new one is added only when there is
    // none.
    if (!fc) fc = GetSceneObject().AddComponent<FurnitureController>();
    AdoptFurnitureController(fc);
    fc->SetRoomObject(this);
  }
  if (!fc) return;
  if (rod) {
    // The flag covers the whole restore and is cleared at its end, so a return added in between
    // would leave it set.
    SetLockFlag(LockModifyFlags::DeserializeFurnitureController, true);
    SetFurnitureController(fc);
    if (!fc->roomObject.Exists()) fc->SetRoomObject(this);
    if (rod->furnControllerData.Initialized()) fc->Deserialize(&rod->furnControllerData);
    UpdateSkinScale();
    fc->InitBooleanOperator();
    BooleanUpdate();
    SetLockFlag(LockModifyFlags::DeserializeFurnitureController, false);
  }
  // Reached with or without saved data, so a newly placed opening's controller is registered too.
  AddToEditorObjects(fc);
}

std::shared_ptr<Serialization::BoxObjectData> WindowObject::Serialize() {
  return SerializeAs<Serialization::WindowObjectData>();
}

void WindowObject::Deserialize(const Serialization::BoxObjectData& data) { RoomObject::Deserialize(data); }

}  // namespace DuduverudIzeriv
