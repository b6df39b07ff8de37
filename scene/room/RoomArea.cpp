#include "scene/room/RoomArea.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/core/JsonUtility.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/WindowObject.h"

namespace DuduverudIzeriv {

void RoomArea::Init(float height, float length, float width, engine::Transform* trsRef, bool createRProbe,
                    float walls) {
  BoxArea::Init(height, length, width, trsRef, createRProbe, false);
  wallsWidth = walls;
}

void RoomArea::AddFurnitureController(RoomObject& object) {
  if (!object.furnitureController.Exists())
    object.furnitureController = object.GetSceneObject().AddComponent<FurnitureController>();
}

std::vector<RoomObject*> RoomArea::RoomObjects() {
  std::vector<RoomObject*> result;
  for (BoxObject* bo : BoxObjects())
    if (auto* ro = dynamic_cast<RoomObject*>(bo)) result.push_back(ro);
  return result;
}

void RoomArea::SetActiveRoofObjects(bool active) {
  for (RoomObject* ro : RoomObjects())
    if (ro->IsObjectOnRoof()) ro->GetSceneObject().SetActive(active);
}

engine::Vector3 RoomArea::GetCornerPosition(Corner corner) const {
  const engine::Bounds& b = Bounds();
  const engine::Vector3 mn = b.min(), mx = b.max();
  switch (corner) {
    case Corner::ForwardLeft: return engine::Vector3(mn.x, mn.y, mx.z);
    case Corner::ForwardRight: return engine::Vector3(mx.x, mn.y, mx.z);
    case Corner::BackLeft: return engine::Vector3(mn.x, mn.y, mn.z);
    case Corner::BackRight: return engine::Vector3(mx.x, mn.y, mn.z);
    default: return b.center;
  }
}

RoomObject* RoomArea::CreateNewRoomObject(float height, float length, float width, engine::SceneObject* skinGO,
                                          RoomObject::ObjectPlacement placement, int layer) {
  RoomObject* object = InstantiateNewRoomObject(height, length, width, skinGO, placement, layer);
  AddBoxObject(object);
  return object;
}

ComplexObject* RoomArea::CreateNewComplexObject(int complexObjLayer) {
  auto* object = CreateNewBoxObject<ComplexObject>(1, 1, 1, nullptr);
  AddFurnitureController(*object);
  object->SetMainLayer(complexObjLayer);
  return object;
}

WindowObject* RoomArea::CreateNewWindowObject(engine::SceneObject* skinGO, int layer) {
  auto* window = CreateNewBoxObject<WindowObject>(0, 0, 0, nullptr);
  if (skinGO) {
    skinGO->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    skinGO->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    window->AttachSkinGOWithMeshScale(skinGO);
  }
  window->SetMainLayer(layer);
  window->SetPlacement(RoomObject::ObjectPlacement::Wall);
  window->SetWallWidth(wallsWidth);
  const engine::Bounds& b = Bounds();
  window->PlaceToWall(engine::Vector3(b.max().x, b.center.y, b.center.z), engine::Vector3(-1, 0, 0), nullptr);
  windowAddEvent.Invoke(window);
  return window;
}

AttachedRoomObject* RoomArea::CreateNewAttachedRoomObject(engine::SceneObject* skinGO,
                                                          RoomObject::ObjectPlacement placement, int layer) {
  (void)placement;
  (void)layer;
  auto* object = InstantiateNewBoxObject<AttachedRoomObject>(1, 1, 1, nullptr);
  if (skinGO) {
    skinGO->GetTransform().SetPosition(engine::Vector3::Zero());
    skinGO->GetTransform().SetRotation(engine::Quaternion::Identity());
    object->AttachSkinGOWithMeshScale(skinGO);
  }
  return object;
}

ComplexObject* RoomArea::CreateNewComplexObject(const std::string& jsonData) {
  if (jsonData.empty()) return nullptr;
  Serialization::ObjectData wrapper;
  try {
    engine::JsonUtility::FromJsonOverwrite(jsonData, wrapper);
  } catch (const engine::JsonError&) {
    return nullptr;
  }
  const std::shared_ptr<Serialization::BoxObjectData> record = wrapper.ToBoxObjectData();
  if (!dynamic_cast<Serialization::ComplexObjectData*>(record.get())) return nullptr;
  return dynamic_cast<ComplexObject*>(record->CreateAndDeserialize(this));
}

std::vector<RoomObject*> RoomArea::GetInFrameObjects(const std::vector<engine::Vector2>& framePoints) {
  std::vector<RoomObject*> result;
  if (framePoints.size() < 4) return result;
  engine::Camera* cam = engine::Camera::GetMain();
  if (!cam) return result;
  std::array<engine::Ray, 4> r;
  for (int i = 0; i < 4; ++i) r[i] = cam->ScreenPointToRay(engine::Vector3(framePoints[i].x, framePoints[i].y, 0));
  const engine::Transform& ct = cam->GetTransform();
  const engine::Vector3 fwd = ct.GetForward();
  const std::array<engine::Plane, 6> planes = {
      engine::Plane(r[3].GetPoint(1), r[3].origin, r[0].origin),
      engine::Plane(r[1].GetPoint(1), r[1].origin, r[2].origin),
      engine::Plane(r[2].GetPoint(1), r[2].origin, r[3].origin),
      engine::Plane(r[0].GetPoint(1), r[0].origin, r[1].origin),
      engine::Plane(fwd, ct.GetPosition()),
      engine::Plane(-fwd, ct.GetPosition() + fwd * 1000.0f),
  };
  std::vector<RoomObject*> gathered;
  std::unordered_set<const RoomObject*> seen;
  auto gather = [&gathered, &seen](RoomObject* ro) {
    if (ro && seen.insert(ro).second) gathered.push_back(ro);
  };
  for (RoomObject* ro : RoomObjects()) {
    gather(ro);
    if (auto* co = dynamic_cast<ComplexObject*>(ro))
      for (RoomObject* member : co->AllObjects()) gather(member);
  }
  for (RoomObject* ro : gathered) {
    if (ro->IsDestroyed()) continue;
    const engine::BoxCollider* box = ro->GetBoxCollider();
    if (box && engine::GeometryUtility::TestPlanesAABB(planes, box->GetBounds())) result.push_back(ro);
  }
  return result;
}

std::shared_ptr<Serialization::BoxAreaData> RoomArea::Serialize() { return BoxArea::Serialize<Serialization::RoomAreaData>(); }

}  // namespace DuduverudIzeriv
